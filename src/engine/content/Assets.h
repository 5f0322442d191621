// The game's files, by their path from the assets folder.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pellmire {

/// A file that is missing or wrong. The message begins with the file, and with line and key where there are any.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    bool Exists(const std::string& path) const;
    /// Throws a ContentError if the file cannot be read.
    std::string Read(const std::string& path) const;
    /// The files in and under a folder, sorted, each as its path from that folder without its ending.
    std::vector<std::string> List(const std::string& folder) const;

    /// Lays a file over the folder, in memory only.
    void Put(const std::string& path, std::string content) { overlay_[path] = std::move(content); }

private:
    std::string folder_;
    std::map<std::string, std::string> overlay_;
};

}  // namespace Pellmire
