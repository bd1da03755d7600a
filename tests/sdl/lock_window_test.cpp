// A copy of the game that finds another copy saving its dealer: the window
// stays alive while it waits, its title says why, and it saves once the other
// copy lets go; a quit meanwhile ends it with the dealer not saved, said so.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "windowed_game.h"

namespace contraband::test {
namespace {

const std::string kWaitingTitle = "Contraband - waiting for another copy of the game to save";

bool waitForTitle(WindowedGame& game, const std::string& title) {
    for (int tries = 0; tries < 200; ++tries) {
        if (game.title().starts_with(title)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST(LockWindow, WaitsForAnotherCopysSaveWithTheWindowAlive) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    const struct {
        const char* then;
        int signal;  // 0: the other copy lets go
    } cases[] = {{"the other copy lets go", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        GameFolder folder;
        const std::string lockFile = (folder.path() / "dealers.dat.lock").string();
        const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        WindowedGame game(folder, "SDL_AUDIODRIVER=dummy");
        ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
        game.press("x space s s m i t h Return y");
        EXPECT_TRUE(waitForTitle(game, kWaitingTitle)) << c.then << ": " << game.title();
        if (c.signal == 0) {
            ::close(other);
            GameFolder scripted;
            EXPECT_EQ(game.differingPixelsOnceSettled(runScript(scripted, "xxssmith\\ry")), 0)
                << "the first game did not start";
            EXPECT_TRUE(waitForTitle(game, "Contraband - SMITH the Dealer - $100")) << game.title();
            EXPECT_NE(folder.read("dealers.dat").find("\"SMITH\""), std::string::npos);
            game.requestQuit();
            EXPECT_EQ(game.waitForExit(10), 0);
            EXPECT_EQ(game.output(), "");
            continue;
        }
        game.requestQuit(c.signal);
        EXPECT_EQ(game.waitForExit(10), 0) << c.then << " did not end the wait";
        ::close(other);
        EXPECT_EQ(game.output(),
                  "contraband: the dealer was not saved: the game was closed while another copy "
                  "of it was saving\n")
            << c.then;
        EXPECT_EQ(folder.read("dealers.dat"), "") << c.then;
    }
}

}  // namespace
}  // namespace contraband::test
