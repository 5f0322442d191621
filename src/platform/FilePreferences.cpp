/*
 * Keeps each key's text in a file of one folder. Write fills a draft beside the real file and
 * renames it into place only once its bytes have reached the disk. A missing file is an ordinary
 * result of Read, while other failures go through Fail as exceptions that carry the system's error
 * number.
 */
#include "platform/FilePreferences.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace Pellmire {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void Fail(int error, const char* verb, const std::string& path) {
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + verb + " " + path);
}

bool WriteToDisk(std::FILE* file, const std::string& text) {
    // fwrite may leave bytes in the stream's buffer, fflush hands them to the system, and fsync
    // waits for the disk. The chain stops at the first failure.
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
           fsync(fileno(file)) == 0;
}

}  // namespace

std::optional<std::string> FilePreferences::Read(const std::string& key) const {
    const std::string path = folder_ + "/" + key;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail(errno, "read", path);

    std::string text;
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) text.append(block, size);
    // fread returns 0 at the end of the file and on an error alike. Without this check a text cut
    // short would pass as whole.
    if (std::ferror(file.get())) Fail(errno, "read", path);
    return text;
}

void FilePreferences::Write(const std::string& key, const std::string& text) const {
    const std::string path = folder_ + "/" + key;
    // Named after the process, because two games that are closed together save at the same moment.
    const std::string draft = folder_ + "/." + key + "." + std::to_string(getpid());
    const File file(std::fopen(draft.c_str(), "wb"));
    if (file && WriteToDisk(file.get(), text) && std::rename(draft.c_str(), path.c_str()) == 0) return;

    // Saved first, because remove may overwrite errno.
    const int error = errno;
    std::remove(draft.c_str());
    Fail(error, "write", path);
}

bool FilePreferences::SetAsideUnreadable(const std::string& key, const std::string& aside) const {
    try {
        // Only whether it throws matters. A missing key does not throw, so it ends in false.
        Read(key);
        return false;
    } catch (const std::system_error&) {
        // A rename needs no leave to read the file, and does not touch what is in it.
        const std::string path = folder_ + "/" + key;
        if (std::rename(path.c_str(), (folder_ + "/" + aside).c_str()) != 0) Fail(errno, "set aside", path);
        return true;
    }
}

}  // namespace Pellmire
