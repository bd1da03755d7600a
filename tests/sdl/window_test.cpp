/*
 * Presses the same keys in a real window and in scripted runs, and compares what the two show
 * pixel by pixel. One window stays open through the steps, while each scripted run replays the
 * keys so far from the start. A quit request must then end the game with status 0 within five
 * seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "windowed_game.h"

namespace contraband::test {
namespace {

struct Step {
    const char* pressed;  // X key names
    const char* script;   // the same keys for the scripted run
    const char* shows;
};

TEST(Window, ShowsEveryScreenAsTheScriptedRunDoes) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    const Step steps[] = {
        {"", "", "the first title art"},
        {"x", "x", "the second title art"},
        {"space", " ", "the main menu"},
        {"a", "a", "the about screen"},
        {"x", "x", "the main menu again"},
        // A typed line shows the cell at its cursor inverted while it waits.
        {"s", "s", "the dealer's name asked"},
        {"r i", "ri", "the name half typed"},
    };
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    std::string script;
    for (const Step& step : steps) {
        if (*step.pressed) game.press(step.pressed);
        script += step.script;
        const RunResult expected = runScript(folder, script);
        // A run that ended in another way than by running out of keys would not stand on the
        // screen where the window waits.
        ASSERT_EQ(expected.exit(), "keys-exhausted") << step.shows;
        EXPECT_EQ(game.differingPixelsOnceSettled(expected), 0)
            << "the window differs on " << step.shows;
    }
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0) << "the game did not end at once on a quit request";
}

}  // namespace
}  // namespace contraband::test
