// The window's size against the display's: never opened larger than the display
// has room for, and never drawn at a size no display can show.

#include <gtest/gtest.h>

#include <string>

#include "windowed_game.h"

namespace contraband::test {
namespace {

// The virtual display is 1280x800: four times 320x240 (1280x960) does not fit, three does.
TEST(WindowSize, AScaleTooLargeForTheDisplayOpensAtTheLargestThatFits) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    struct Case {
        const char* what;
        const char* settings;  // settings.txt before the start; empty: none
        const char* arguments;
        int asked;
    };
    const Case cases[] = {
        {"on the command line", "", "--window-scale 4 --verbose", 4},
        {"restored from settings.txt", "window-scale = 10\n", "--verbose", 10},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        if (*c.settings) folder.write("settings.txt", c.settings);
        WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", c.arguments);
        ASSERT_TRUE(game.waitForWindow()) << c.what << ": no window appeared: " << game.output();
        ASSERT_EQ(game.differingPixelsOnceSettled(runScript(folder, "")), 0) << c.what;
        const auto shot = game.screenshot();
        ASSERT_TRUE(shot) << c.what;
        EXPECT_EQ(shot->width, 960) << c.what;
        EXPECT_EQ(shot->height, 720) << c.what;
        const std::string told = "a window " + std::to_string(c.asked) + " times 320x240";
        EXPECT_NE(game.output().find(told + " (" + std::to_string(320 * c.asked) + "x" +
                                     std::to_string(240 * c.asked) +
                                     ") would not fit the display; it opens 3 times (960x720)\n"),
                  std::string::npos)
            << c.what << ": " << game.output();
        game.requestQuit();
        EXPECT_EQ(game.waitForExit(5), 0) << c.what;
        EXPECT_EQ(folder.read("settings.txt"), c.settings) << c.what << ": the fitting was kept";
    }
}

// After the window was made as large as X allows: as large as the display,
// still drawing, and ending well.
void expectMadeSmallerAndDrawn(WindowedGame& game, const RunResult& title) {
    Area window = game.geometry();
    for (int tries = 0; tries < 50 && window.width > 1280 && !game.waitForExit(0.1); ++tries)
        window = game.geometry();
    EXPECT_EQ(window.width, 1280) << game.output();
    EXPECT_EQ(window.height, 800);
    // Still drawing: at a size the whole of which a screenshot can see.
    game.resize(640, 480);
    EXPECT_EQ(game.differingPixelsOnceSettled(title), 0) << game.output();
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0) << game.output();
}

// Another program makes the window as large as the X server allows: the game
// makes it as large as the display again, and goes on drawing.
TEST(WindowSize, AWindowMadeAsLargeAsXAllowsIsMadeSmallerAndDrawn) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    const RunResult title = runScript(folder, "");
    ASSERT_EQ(game.differingPixelsOnceSettled(title), 0);
    game.resize(32767, 32767);
    expectMadeSmallerAndDrawn(game, title);
}

// The same while the game starts: from the moment the window is made, still
// hidden, through the title's first drawings, it is made as large as X allows
// again and again. The drawing must never take that size, whenever it comes.
TEST(WindowSize, AWindowMadeAsLargeAsXAllowsWhileTheGameStartsIsNeverDrawnSo) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy");
    game.keepResizing(32767, 32767, 2);
    EXPECT_FALSE(game.waitForExit(1)) << "the game ended: " << game.output();
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    expectMadeSmallerAndDrawn(game, runScript(folder, ""));
}

// With no window manager to make a window full screen, the game makes it as
// large as the display itself, on opening and on Alt+Enter, and draws the
// picture for that size.
TEST(WindowSize, TheFullScreenWithoutAWindowManagerIsTheWholeDisplay) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", "--fullscreen");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    const RunResult title = runScript(folder, "");
    const Area display{0, 0, 1280, 800};
    EXPECT_EQ(game.differingPixelsOnceSettled(title), 0) << "opened on the full screen";
    EXPECT_EQ(game.geometry(), display) << "opened on the full screen";
    game.press("alt+Return");
    EXPECT_EQ(game.differingPixelsOnceSettled(title), 0) << "in a window";
    EXPECT_EQ(game.geometry(), (Area{160, 40, 960, 720})) << "in the middle of the display";
    game.press("alt+Return");
    EXPECT_EQ(game.differingPixelsOnceSettled(title), 0) << "full screen again";
    EXPECT_EQ(game.geometry(), display) << "full screen again";
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0) << game.output();
}

}  // namespace
}  // namespace contraband::test
