// The player's settings kept in the game folder between runs.

#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "support/scenario.h"

namespace contraband {
namespace {

TEST(SettingsFile, WrittenSettingsReadBackTheSame) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    for (const PlayerSettings settings :
         {PlayerSettings{}, PlayerSettings{true, 1, 0, true, Scaling::Integer},
          PlayerSettings{false, 10, 100, false, Scaling::Nearest}}) {
        ASSERT_TRUE(writeSettingsFile(path, settings));
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, settings);
        EXPECT_EQ(read.warning, "");
    }
    EXPECT_FALSE(folder.exists(std::string(kSettingsFileName) + ".new"));
}

TEST(SettingsFile, ALineLeftOutKeepsItsDefault) {
    const auto settings = parseSettings("# by hand\n\n  volume =  7 \r\nmute=yes\n");
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, (PlayerSettings{false, 3, 7, true, Scaling::Sharp}));
}

TEST(SettingsFile, ADamagedFileGivesTheDefaultsAndOneWarning) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    for (const char* text : {"volume = 101\n", "volume = -1\n", "window-scale = 0\n",
                             "window-scale = 2x\n", "fullscreen = maybe\n", "scaling = blurry\n",
                             "colour = red\n", "volume\n", "mute = yes\n\x01\x02\x03"}) {
        EXPECT_FALSE(parseSettings(text)) << text;
        folder.write(kSettingsFileName, std::string("volume = 5\n") + text);
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, PlayerSettings{}) << text;
        EXPECT_NE(read.warning.find(path), std::string::npos) << read.warning;
        EXPECT_EQ(read.warning.find('\n'), std::string::npos) << "one line";
    }
}

TEST(SettingsFile, NoFileGivesTheDefaultsQuietly) {
    test::GameFolder folder;
    const SettingsRead read = readSettingsFile((folder.path() / kSettingsFileName).string());
    EXPECT_EQ(read.settings, PlayerSettings{});
    EXPECT_EQ(read.warning, "");
}

// Runs `work` in a child process; false when it has not ended within ten seconds.
template <typename Work>
bool endsInTime(Work&& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    for (int tenths = 0; tenths < 100; ++tenths) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

// A settings file that is no file, or a file without end: the defaults and one
// line naming the file and the reason, at once.
TEST(SettingsFile, AFileThatCannotBeReadGivesTheDefaultsAndOneWarning) {
    test::GameFolder folder;
    const std::filesystem::path path = folder.path() / kSettingsFileName;
    const struct {
        std::string what;
        std::string reason;
    } cases[] = {{"folder", "it is a folder"},
                 {"pipe", "it is a pipe, not a file"},
                 {"/dev/zero", "it is a device, not a file"},
                 {"/proc/self/status",
                  "its length is not known beforehand (a file of the system, as in /proc)"},
                 {"large", "it is larger than the 64 KiB a settings file may hold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path);
        if (c.what == "folder") {
            std::filesystem::create_directory(path);
        } else if (c.what == "pipe") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (c.what == "large") {
            folder.write(kSettingsFileName, "volume = 5\n" + std::string(64 << 10, '#'));
        } else {
            std::filesystem::create_symlink(c.what, path);
        }
        EXPECT_TRUE(endsInTime([&] {
            const SettingsRead read = readSettingsFile(path.string());
            if (read.settings != PlayerSettings{}) _exit(3);
            if (read.warning != path.string() + ": " + c.reason + "; the defaults apply") {
                std::fprintf(stderr, "warning: %s\n", read.warning.c_str());
                _exit(4);
            }
        }));
    }
}

}  // namespace
}  // namespace contraband
