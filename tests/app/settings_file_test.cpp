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

TEST(SettingsFile, KeptChangesReadBackTheSame) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    PlayerSettings before;
    for (const PlayerSettings settings :
         {PlayerSettings{true, 1, 0, true, Scaling::Integer, true},
          PlayerSettings{false, 10, 100, false, Scaling::Nearest}, PlayerSettings{}}) {
        ASSERT_EQ(keepSettingsChanges(path, before, settings), std::nullopt);
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, settings);
        EXPECT_EQ(read.warning, "");
        before = settings;
    }
    EXPECT_FALSE(folder.exists(std::string(kSettingsFileName) + ".new"));
}

TEST(SettingsFile, ALineLeftOutKeepsItsDefault) {
    const SettingsRead read = parseSettings("# by hand\n\n  volume =  7 \r\nmute=yes\n", "s");
    EXPECT_EQ(read.settings, (PlayerSettings{false, 3, 7, true, Scaling::Sharp}));
    EXPECT_EQ(read.warning, "");
}

// A line the game does not understand costs that line alone: every other
// applies, and the one warning names each bad line by its number.
TEST(SettingsFile, ABadLineIsNamedAndTheOthersApply) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    const struct {
        const char* line;
        const char* why;
    } cases[] = {{"volume = 101", "volume takes a whole number from 0 to 100"},
                 {"volume = -1", "volume takes a whole number from 0 to 100"},
                 {"window-scale = 0", "window-scale takes a whole number from 1 to 10"},
                 {"window-scale = 2x", "window-scale takes a whole number from 1 to 10"},
                 {"fullscreen = maybe", "fullscreen takes yes or no"},
                 {"scaling = blurry", "scaling takes sharp, integer or nearest"},
                 {"colour = red", "not a setting the game knows"},
                 {"volume", "not a setting the game knows"},
                 {"\x01\x02\x03", "not a setting the game knows"}};
    for (const auto& c : cases) {
        folder.write(kSettingsFileName,
                     std::string("volume = 5\n# mine\n") + c.line + "\nmute = yes\n" + c.line);
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, (PlayerSettings{false, 3, 5, true, Scaling::Sharp})) << c.line;
        EXPECT_EQ(read.warning, path + ": ignored line 3 (" + c.why + "), line 5 (" + c.why +
                                    "); the other lines apply");
    }
}

// The game changes only the values of what the player changed in the window,
// on lines it understands, a comment after one included; every other line,
// the player's own, stays byte for byte, one it does not understand even when
// its setting changes (the new value then goes at the end, where it counts).
TEST(SettingsFile, AChangeKeepsEveryOtherLine) {
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    const std::string mine =
        "# mine\r\nvolume = 101\r\ncolour = red\r\n  mute  =  no # quiet please\r\n"
        "mute = maybe # later\r\nfuture-setting = 3";
    folder.write(kSettingsFileName, mine);
    EXPECT_EQ(readSettingsFile(path).warning,
              path +
                  ": ignored line 2 (volume takes a whole number from 0 to 100), line 3 (not "
                  "a setting the game knows), line 5 (mute takes yes or no), line 6 (not a "
                  "setting the game knows); the other lines apply");
    PlayerSettings after;
    after.mute = true;
    after.windowScale = 5;
    after.volume = 30;
    ASSERT_EQ(keepSettingsChanges(path, PlayerSettings{}, after), std::nullopt);
    EXPECT_EQ(folder.read(kSettingsFileName),
              "# mine\r\nvolume = 101\r\ncolour = red\r\n  mute  =  yes # quiet please\r\n"
              "mute = maybe # later\r\nfuture-setting = 3\nwindow-scale = 5\nvolume = 30\n");
    EXPECT_EQ(readSettingsFile(path).settings, after);
    EXPECT_EQ(keepSettingsChanges(path, after, after), std::nullopt);
    EXPECT_TRUE(folder.read(kSettingsFileName).ends_with("volume = 30\n"));
}

// Kept through a fresh scratch file: a leftover one, or a link planted in its
// place, is neither written through nor kept; a write that fails says why and
// leaves no scratch file.
TEST(SettingsFile, KeptThroughAFreshScratchFileNeverThroughALink) {
    for (const bool link : {true, false}) {
        test::GameFolder folder;
        const std::string path = (folder.path() / kSettingsFileName).string();
        const std::filesystem::path scratch = path + ".new";
        folder.write("elsewhere", "not the game's");
        if (link)
            std::filesystem::create_symlink(folder.path() / "elsewhere", scratch);
        else
            folder.write(std::string(kSettingsFileName) + ".new", "stale");
        PlayerSettings after;
        after.fullscreen = true;
        ASSERT_EQ(keepSettingsChanges(path, PlayerSettings{}, after), std::nullopt);
        EXPECT_EQ(folder.read("elsewhere"), "not the game's");
        EXPECT_TRUE(readSettingsFile(path).settings.fullscreen);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(scratch)));
    }
    test::GameFolder folder;
    const std::string path = (folder.path() / kSettingsFileName).string();
    std::filesystem::create_directories(path + "/inside");
    PlayerSettings after;
    after.mute = true;
    EXPECT_EQ(keepSettingsChanges(path, PlayerSettings{}, after),
              "reading " + path + ": it is a folder");
    std::filesystem::remove_all(path);
    std::filesystem::create_symlink(folder.path() / "missing" / "x", path);
    const auto reason = keepSettingsChanges(path, PlayerSettings{}, after);
    EXPECT_EQ(reason, std::nullopt) << "a dangling link is replaced, not written through";
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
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
