/*
 * Finds files in the memory overlay first and then in the folder on disk; List goes by the disk
 * alone.
 */
#include "engine/content/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Pellmire {

bool Assets::Exists(const std::string& path) const {
    std::error_code error;
    // With an error code, a lookup that fails does not throw but counts as no file.
    return overlay_.contains(path) || std::filesystem::is_regular_file(folder_ + "/" + path, error);
}

std::string Assets::Read(const std::string& path) const {
    if (const auto laid = overlay_.find(path); laid != overlay_.end()) return laid->second;
    // Binary mode keeps the bytes of sounds and the like from being changed as line endings.
    std::ifstream file(folder_ + "/" + path, std::ios::binary);
    if (!file) throw ContentError(path + ": the file cannot be read");
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::List(const std::string& folder) const {
    // Under Node, a linked folder can be listed only by a path that ends in a slash.
    const std::filesystem::path top = folder_ + "/" + folder + "/";
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, error)) {
        if (!entry.is_regular_file()) continue;
        names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    // The file system promises no order, so sorting makes the result the same everywhere.
    std::ranges::sort(names);
    return names;
}

}  // namespace Pellmire
