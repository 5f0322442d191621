/*
 * Exercises a store that keeps each key as a file, using a real folder that the fixture creates
 * and removes around each test. Besides plain reading and writing, the tests provoke a failed
 * write and an unreadable entry, and check that old text survives and that an error is not
 * mistaken for a missing key.
 */
#include "platform/FilePreferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

namespace Pellmire {
namespace {

namespace fs = std::filesystem;

class FilePreferencesTest : public testing::Test {
protected:
    // Runs after the members are built, so the store must accept a folder that does not exist yet.
    FilePreferencesTest() { fs::create_directories(folder); }
    ~FilePreferencesTest() override { fs::remove_all(folder); }

    auto FileCount() const { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("pellmire-preferences-" + std::to_string(getpid()));
    const FilePreferences preferences{folder};
};

TEST_F(FilePreferencesTest, AKeyIsOneFileWithJustItsText) {
    EXPECT_EQ(preferences.Read("gamestate"), std::nullopt);
    // The texts get shorter, 10000, 5 and 0 bytes, so remains of a longer one would show in the
    // file size. The explicit 5 keeps the zero byte inside the string.
    for (const std::string& text : {std::string(10000, 'x'), std::string("a\r\n\0b", 5), std::string()}) {
        preferences.Write("gamestate", text);
        EXPECT_EQ(FilePreferences(folder).Read("gamestate"), text);
        EXPECT_EQ(fs::file_size(folder / "gamestate"), text.size());
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(FilePreferencesTest, AFullDiskIsReportedAndKeepsTheOldText) {
    preferences.Write("gamestate", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // turns into an error of the write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(preferences.Write("gamestate", std::string(200, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(preferences.Read("gamestate"), "old");
    // A failed write must not leave a partial file beside the old one.
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(FilePreferencesTest, AnUnreadableKeyIsNotTakenForAMissingOneAndIsSetAsideUnread) {
    preferences.Write("services_achievements", "10");
    for (const char* key : {"services_achievements", "never_written"}) {
        EXPECT_FALSE(preferences.SetAsideUnreadable(key, "aside")) << key;
    }
    EXPECT_EQ(preferences.Read("services_achievements"), "10");

    // A folder stands in for a file that cannot be read; what it holds shows that nothing was read or copied.
    fs::create_directories(folder / "gamestate" / "inside");
    EXPECT_THROW(preferences.Read("gamestate"), std::system_error);
    EXPECT_TRUE(preferences.SetAsideUnreadable("gamestate", "aside"));
    EXPECT_TRUE(fs::is_directory(folder / "aside" / "inside"));
    EXPECT_EQ(preferences.Read("gamestate"), std::nullopt);
    preferences.Write("gamestate", "new");
    EXPECT_EQ(preferences.Read("gamestate"), "new");
}

}  // namespace
}  // namespace Pellmire
