// The window's own keys, pressed as a player would: they act on the window and
// never reach the game.

#include <gtest/gtest.h>

#include <string>

#include "windowed_game.h"

namespace contraband::test {
namespace {

const Area kWholeScreen{0, 0, 320, 200};

// F12 on the title, then a game: the screenshot is the title, the title bar
// follows the game, and full screen letterboxes the picture and comes back to
// the window's earlier size. The game, compared with a scripted run of the
// game's keys alone, never saw the window's keys.
TEST(WindowControls, ScreenshotStatusAndFullScreen) {
    if (!canDriveWindows() || !hasWindowManager())
        GTEST_SKIP() << "xvfb-run, xdotool, xauth, ImageMagick or openbox missing";
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", "--window-scale 2", Desktop::WindowManager);
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    const RunResult titleRun = runScript(folder, "");
    ASSERT_EQ(game.differingPixelsOnceSettled(titleRun), 0) << "no title";

    game.press("F12 F12");
    const auto named = [&](const char* name) {
        return (folder.path() / "screenshots" / name).string();
    };
    const std::string shot = named("contraband-0001.png");
    for (int tries = 0;
         tries < 50 && game.output().find(named("contraband-0002.png")) == std::string::npos;
         ++tries)
        game.waitForExit(0.1);
    EXPECT_EQ(game.output(), "contraband: screenshot saved as " + shot +
                                 "\ncontraband: screenshot saved as " +
                                 named("contraband-0002.png") + "\n");
    const auto saved = readPicture(shot);
    ASSERT_TRUE(saved) << "no picture in " << shot;
    ASSERT_EQ(saved->width, 320);
    ASSERT_EQ(saved->height, 200);
    EXPECT_EQ(differingPixels(*saved, titleRun, kWholeScreen), 0);

    EXPECT_EQ(game.title(), "Contraband");
    game.press("x space s s m i t h Return y");
    // In a folder of its own, where smith is a new dealer as in the window's.
    GameFolder scripted;
    const RunResult miami = runScript(scripted, "xxssmith\\ry");
    ASSERT_EQ(game.differingPixelsOnceSettled(miami), 0) << "not in Miami";
    EXPECT_EQ(game.title(), "Contraband - SMITH the Dealer - $100 - 20 moves left - Miami");

    const auto windowed = game.screenshot();
    ASSERT_TRUE(windowed);
    EXPECT_EQ(windowed->width, 640);
    game.press("alt+Return");
    ASSERT_EQ(game.differingPixelsOnceSettled(miami), 0)
        << "the full screen shows more or less than the letterboxed city";
    const auto full = game.screenshot();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->width, 1280) << "the full screen of the virtual display";
    EXPECT_NE(folder.read("settings.txt").find("fullscreen = yes"), std::string::npos);

    game.press("alt+Return");
    ASSERT_EQ(game.differingPixelsOnceSettled(miami), 0);
    const auto back = game.screenshot();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 640) << "the window's earlier size";
    EXPECT_EQ(back->height, 480);
    EXPECT_NE(folder.read("settings.txt").find("fullscreen = no"), std::string::npos);

    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
}

// Options on the command line hold for that run only: settings.txt keeps what
// the player changed in the window (here Alt+M, the sound on again), nothing else.
TEST(WindowControls, OnlyWhatThePlayerChangesInTheWindowIsKept) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    folder.write("settings.txt", "# mine\nvolume = 30\n");
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", "--mute --window-scale 2 --volume 90");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    EXPECT_EQ(folder.read("settings.txt"), "# mine\nvolume = 30\n") << "options were kept";
    game.press("alt+m");
    for (int tries = 0; tries < 50 && folder.read("settings.txt").find("mute") == std::string::npos;
         ++tries)
        game.waitForExit(0.1);
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
    EXPECT_EQ(folder.read("settings.txt"), "# mine\nvolume = 30\nmute = no\n");
}

}  // namespace
}  // namespace contraband::test
