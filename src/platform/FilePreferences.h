// Preferences on a disk: one file a key, named by the key and holding just its text.
#pragma once

#include <optional>
#include <string>

namespace Pellmire {

/// Both operations throw std::system_error when the disk refuses.
class FilePreferences {
public:
    explicit FilePreferences(std::string folder) : folder_(std::move(folder)) {}

    /// Nothing if the key was never written.
    std::optional<std::string> Read(const std::string& key) const;
    /// Whatever goes wrong meanwhile, the old or the new text is there afterwards, whole.
    void Write(const std::string& key, const std::string& text) const;
    /// If the key is there but Read refuses it, renames it to `aside`, bytes untouched, and returns true.
    bool SetAsideUnreadable(const std::string& key, const std::string& aside) const;

private:
    std::string folder_;
};

}  // namespace Pellmire
