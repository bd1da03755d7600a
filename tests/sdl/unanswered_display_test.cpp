// A display that cannot show the window: the game says so in one line and ends,
// instead of waiting for ever on a server that never answers or playing on
// with a window nobody sees. `timeout` turns either into a failure.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "quiet_display.h"
#include "support/scenario.h"
#include "windowed_game.h"

namespace contraband::test {
namespace {

// SDL's libraries leave allocations that a leak check cannot tell from the
// game's own (the window tests say more).
constexpr const char* kNoLeakCheck = " ASAN_OPTIONS=detect_leaks=0";
// A silent server is waited for 15 seconds before the game gives up.
constexpr const char* kTimeout = " timeout -k 2 60";
constexpr const char* kNoWaylandNorDriver = "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

// After what the player was told on the way (`before`), one line that names the
// trouble and the way round it.
void expectEndsInOneLine(const ProgramRun& run, const std::string& says, const std::string& what,
                         const std::string& before = "") {
    EXPECT_EQ(run.status, 1) << what;
    EXPECT_EQ(run.stdoutText, "") << what;
    ASSERT_EQ(run.stderrText.substr(0, before.size()), before) << what;
    const std::string line = run.stderrText.substr(before.size());
    EXPECT_EQ(line.find('\n'), line.size() - 1) << what << ": " << run.stderrText;
    EXPECT_NE(line.find(says), std::string::npos) << what << ": " << run.stderrText;
    EXPECT_NE(line.find("--headless"), std::string::npos) << what << ": " << run.stderrText;
}

struct Case {
    const char* what;
    Listener listener;
    const char* host;         // before ":number" in DISPLAY
    const char* environment;  // besides DISPLAY; nothing: no WAYLAND_DISPLAY nor SDL_VIDEODRIVER
    const char* says;
    bool waits;  // the player is told that the game waits for the server
};

// Nothing at the display is told at once; a server that takes the connection
// and stays silent is waited for, and the player told so, before the game gives
// up. The cases run side by side, each on a display of its own.
TEST(UnansweredDisplay, EndsInOneLineWithStatus1) {
    const Case cases[] = {
        {"a silent server on TCP", Listener::Tcp, "127.0.0.1", nullptr,
         "did not answer within 15 seconds", true},
        {"a silent server on the local socket", Listener::LocalSocket, "", nullptr,
         "did not answer within 15 seconds", true},
        // The X display is passed over for Wayland's, which is not there either.
        {"a silent server beside Wayland", Listener::Tcp, "127.0.0.1",
         "-u SDL_VIDEODRIVER WAYLAND_DISPLAY=contraband-no-such-display", "cannot start SDL",
         false},
        {"a silent server asked for by name", Listener::Tcp, "127.0.0.1",
         "-u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "did not answer within 15 seconds", true},
        // Last, so that no listener above takes its number.
        {"nothing at the display", Listener::None, "", nullptr,
         "no X server answers at DISPLAY=:", false},
    };
    std::vector<std::unique_ptr<QuietDisplay>> displays;
    std::vector<std::unique_ptr<GameFolder>> folders;
    std::vector<std::future<ProgramRun>> runs;
    for (const Case& c : cases) {
        displays.push_back(std::make_unique<QuietDisplay>(c.listener));
        ASSERT_GE(displays.back()->number(), 0) << c.what << ": no free display number";
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        folders.push_back(std::make_unique<GameFolder>());
        const std::string environment =
            std::string(c.environment ? c.environment : kNoWaylandNorDriver) + kNoLeakCheck +
            " DISPLAY=" + c.host + ":" + std::to_string(displays[i]->number()) + kTimeout;
        runs.push_back(std::async(std::launch::async, [&folder = *folders.back(), environment] {
            return runProgram(folder, "", environment);
        }));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string waiting =
            "contraband: waiting for the X server at DISPLAY=" + std::string(c.host) + ":" +
            std::to_string(displays[i]->number()) + " to answer\n";
        expectEndsInOneLine(runs[i].get(), c.says, c.what, c.waits ? waiting : "");
    }
}

// With no X display and a Wayland display that is not there, SDL would settle
// on drawing off screen.
TEST(UnansweredDisplay, NoDisplayAtAllIsNeverAWindowDrawnOffScreen) {
    GameFolder folder;
    const ProgramRun run = runProgram(
        folder, "",
        std::string("-u DISPLAY -u SDL_VIDEODRIVER WAYLAND_DISPLAY=contraband-no-such-display") +
            kNoLeakCheck + kTimeout);
    expectEndsInOneLine(run, "", "no display");
}

// The X libraries read the authority file to its end: /dev/zero has none, a
// pipe keeps them waiting. The file is refused before any server is asked; a
// small file of any bytes is theirs to read.
TEST(DisplayAuthority, AFileWithoutEndIsRefusedInOneLine) {
    GameFolder folder;
    const std::filesystem::path run = folder.runFolder();
    std::filesystem::create_directories(run / "home");
    std::filesystem::create_symlink("/dev/zero", run / "home" / ".Xauthority");
    ASSERT_EQ(mkfifo((run / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(run / "folder");
    std::ofstream(run / "large").close();
    std::filesystem::resize_file(run / "large", std::uintmax_t{5} << 20);
    std::ofstream(run / "small") << "not a cookie";
    struct Row {
        const char* what;
        std::string environment;
        std::string says;
    };
    // The folder's name may be too long to be shown whole.
    const Row rows[] = {
        {"a device", "XAUTHORITY=/dev/zero",
         "the X authority file XAUTHORITY=/dev/zero cannot be used: it is a device, not a file"},
        {"a pipe", "XAUTHORITY=" + (run / "pipe").string(),
         " cannot be used: it is a pipe, not a file"},
        {"a folder", "XAUTHORITY=" + (run / "folder").string(), " cannot be used: it is a folder"},
        {"a large file", "XAUTHORITY=" + (run / "large").string(),
         " cannot be used: it is larger than the 4 MiB"},
        {"the one in HOME", "HOME=" + (run / "home").string(),
         "/.Xauthority cannot be used: it is a device, not a file"},
        {"a small file", "XAUTHORITY=" + (run / "small").string(), "no X server answers"},
    };
    const QuietDisplay nothing(Listener::None);
    ASSERT_GE(nothing.number(), 0) << "no free display number";
    for (const Row& row : rows) {
        const ProgramRun ran = runProgram(
            folder, "",
            std::string(kNoWaylandNorDriver) + " -u XAUTHORITY" + kNoLeakCheck + " " +
                row.environment + " DISPLAY=:" + std::to_string(nothing.number()) + kTimeout);
        expectEndsInOneLine(ran, row.says, row.what);
    }
}

// Beside a real server the X libraries would read /dev/zero for ever, deaf to
// SIGTERM.
TEST(DisplayAuthority, AnEndlessFileBesideARealServerIsOneLineNotAHang) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy XAUTHORITY=/dev/zero");
    EXPECT_EQ(game.waitForExit(30), 1) << game.output();
    EXPECT_EQ(game.output(),
              "contraband: the X authority file XAUTHORITY=/dev/zero cannot be used: it is a "
              "device, not a file; --headless runs the game without a window\n");
}

}  // namespace
}  // namespace contraband::test
