// A game in the window by mouse clicks alone, each at the centre of a box the
// data generator wrote beside the pictures.

#include <gtest/gtest.h>

#include <string>

#include "presentation/key_boxes.h"
#include "presentation/panels.h"
#include "windowed_game.h"

namespace contraband::test {
namespace {

struct Centre {
    int x, y;
};

// The centre of the box of `key` in the picture, moved as a panel is when it
// is cut from "misc" and drawn at `at`.
Centre centreOf(const KeyBoxTable& boxes, const std::string& picture, char key,
                const PanelPlace* panel = nullptr) {
    // The first box that fits is taken. "misc" holds the boxes of several panels, so the same key
    // may occur in more than one and the panel has to decide between them.
    for (const KeyBox& box : boxes.at(picture)) {
        // A box counts as the panel's when it lies wholly within the grabbed rectangle, edges
        // included. Without a panel, every box of the picture qualifies.
        const bool inPanel = !panel || (box.x1 >= panel->grab.x1 && box.x2 <= panel->grab.x2 &&
                                        box.y1 >= panel->grab.y1 && box.y2 <= panel->grab.y2);
        if (box.key != key || !inPanel) continue;
        // Integer division rounds the centre down: a box from 10 to 21 gives 15, which is still
        // inside it.
        Centre centre{(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
        if (panel) {
            // The centre keeps its distance from the panel's corner. With a grab starting at x 30
            // and drawn at x 100, a centre at 50 moves to 120.
            centre.x += panel->drawAt.x - panel->grab.x1;
            centre.y += panel->drawAt.y - panel->grab.y1;
        }
        return centre;
    }
    // This marks the test as failed without stopping it; the caller goes on with the point 0, 0.
    ADD_FAILURE() << "no box of " << key << " in " << picture;
    return {};
}

TEST(MouseWindow, AGameByClicksAloneFromTheTitleToTheEnd) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    // The boxes come from the game folder's own file, so the clicks follow the generated data
    // instead of fixed coordinates.
    const KeyBoxTable boxes = parseKeyBoxes(folder.read(kKeyBoxFileName));
    ASSERT_FALSE(boxes.empty()) << "the generator wrote no key boxes";
    struct Step {
        Centre click;
        const char* script;  // the key the click sends, for the scripted run
        const char* shows;
    };
    // A point meant to miss the boxes. What it does depends on the screen: it stands for Enter
    // where the game waits for a key, for "y" at the new-dealer question, and for nothing in the
    // city.
    const Centre anywhere{160, 100};
    // The centres are worked out before the window opens. In the scripts, "\\r" is a backslash and
    // an r, left for the scripted run to turn into Enter.
    const Step steps[] = {
        {anywhere, "\\r", "the second title art"},
        {anywhere, "\\r", "the main menu"},
        {centreOf(boxes, "main", 's'), "s", "the dealer's name asked"},
        {anywhere, "\\r", "the new-dealer question"},
        {anywhere, "y", "the city of a new dealer"},
        {centreOf(boxes, "miami", 't'), "t", "the travel panel"},
        {centreOf(boxes, "misc", 'a', &panel_places::kTravel), "a", "Miami from Miami: the city"},
        {anywhere, "", "a click beside the city's boxes, which sends nothing"},
        {centreOf(boxes, "miami", 'q'), "q", "the quit panel"},
        {centreOf(boxes, "misc", 'n', &panel_places::kQuit), "n", "the quit panel closed"},
        {centreOf(boxes, "miami", 'h'), "h", "the help panel"},
        {anywhere, "\\r", "the help panel closed"},
        {centreOf(boxes, "miami", 'q'), "q", "the quit panel again"},
        {centreOf(boxes, "misc", 'y', &panel_places::kQuit), "y", "the main menu"},
        {centreOf(boxes, "main", 'q'), "q", "the closing picture"},
    };
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    std::string script;
    for (const Step& step : steps) {
        game.click(step.click.x, step.click.y);
        script += step.script;
        // The script holds all keys so far and is run again from the title for each step: the
        // third step replays "\\r\\rs". The picture where that run stops is what the window must
        // show.
        const RunResult expected = runScript(folder, script);
        // The scripted game must have stopped for want of keys. Any other ending would mean it was
        // not waiting at the screen to be compared.
        ASSERT_EQ(expected.exit(), "keys-exhausted") << step.shows;
        EXPECT_EQ(game.differingPixelsOnceSettled(expected), 0)
            << "the window differs on " << step.shows;
    }
    // This click is not among the steps, because it ends the game and leaves no picture to
    // compare.
    game.click(anywhere.x, anywhere.y);
    EXPECT_EQ(game.waitForExit(10), 0) << "a click on the closing picture ends the game";
    // Searching backwards from position 0 can match nowhere but at the start, so this asks whether
    // the file begins with a record whose name is empty.
    EXPECT_EQ(folder.read("dealers.dat").rfind("\"\",", 0), 0u)
        << "the new dealer (no name typed) is on file";
}

// Every time of day the game reads, in the window and in the scripted runs
// alike, is the same: the journey meets no police, the same on every run.
std::string pinnedReadings() {
    // A version 1 recording carries no dealer file, and this one has no keys either, so it
    // replaces the clock and leaves the keys to the player or the script.
    std::string recording = "contraband-recording 1\n";
    // Once its readings are used up, a replay falls back on the real clock, so the list has to be
    // longer than the game can need. The value 36000 is ten in the morning, in seconds since
    // midnight.
    for (int i = 0; i < 20000; ++i) recording += "time 0 36000\n";
    return recording;
}

TEST(MouseWindow, ATradeByMouseAloneWithTheWheelForQuantities) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    const KeyBoxTable boxes = parseKeyBoxes(folder.read(kKeyBoxFileName));
    ASSERT_FALSE(boxes.empty()) << "the generator wrote no key boxes";
    // Writes the readings into the folder it is given and returns the option that replays them, so
    // the window and the scripted runs each have their own copy. The path is quoted because the
    // option passes through a shell.
    const auto pinned = [](const GameFolder& in) {
        in.write("readings.rec", pinnedReadings());
        return "--replay " + shellQuote((in.path() / "readings.rec").string());
    };
    struct Step {
        Centre at;
        int notches;         // the wheel turned there; a click when 0
        const char* script;  // the keys it sends, for the scripted run
        const char* shows;
    };
    const Centre anywhere{160, 100};
    // Wheel and script reach the same quantity by different means: four notches match typing "4",
    // and one notch back matches erasing it and typing "3". The 3 bought in Miami are then all
    // sold in Tokyo.
    const Step steps[] = {
        {anywhere, 0, "\\r", "the second title art"},
        {anywhere, 0, "\\r", "the main menu"},
        {centreOf(boxes, "main", 's'), 0, "s", "the dealer's name asked"},
        {anywhere, 0, "\\r", "the new-dealer question"},
        {anywhere, 0, "y", "the new dealer's city"},
        {centreOf(boxes, "miami", 'd'), 0, "d", "the drugs market"},
        {centreOf(boxes, "drugs", 'b'), 0, "b", "the items to buy"},
        {centreOf(boxes, "drugs", 'p'), 0, "p", "the quantity asked"},
        {anywhere, 4, "4", "4 on the line"},
        {anywhere, -1, "\\b3", "the wheel turned back: 3 on the line"},
        {anywhere, 0, "\\r", "the market after buying 3 oz of pot"},
        {centreOf(boxes, "drugs", 'q'), 0, "q", "Miami again"},
        {centreOf(boxes, "miami", 't'), 0, "t", "the travel panel"},
        {centreOf(boxes, "misc", 'b', &panel_places::kTravel), 0, "b", "Tokyo"},
        {centreOf(boxes, "tokyo", 'd'), 0, "d", "the drugs market of Tokyo"},
        {centreOf(boxes, "drugs", 's'), 0, "s", "the items to sell"},
        {centreOf(boxes, "drugs", 'p'), 0, "p", "the quantity asked"},
        {anywhere, 3, "3", "3 on the line"},
        {anywhere, 0, "\\r", "the market after selling the pot"},
        {centreOf(boxes, "drugs", 'q'), 0, "q", "Tokyo again"},
        {centreOf(boxes, "tokyo", 'q'), 0, "q", "the quit panel"},
        {centreOf(boxes, "misc", 'y', &panel_places::kQuit), 0, "y", "the main menu"},
        {centreOf(boxes, "main", 'q'), 0, "q", "the closing picture"},
    };
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", pinned(folder));
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    // The scripted runs each start from the empty dealer file the window
    // started from, not from one a game has written since.
    const GameFolder reference;
    const std::string replay = pinned(reference);
    std::string script;
    RunResult expected;
    for (const Step& step : steps) {
        // The sign of the notches gives the direction, and 0 is reserved for a click.
        if (step.notches != 0)
            game.turnWheel(step.at.x, step.at.y, step.notches);
        else
            game.click(step.at.x, step.at.y);
        script += step.script;
        // An earlier run may have saved the dealer here. Left in place, that record would change
        // what the longer script meets at the name question.
        reference.write("dealers.dat", "");
        expected = runHeadless(reference, replay + " --keys " + shellQuote(script));
        ASSERT_EQ(expected.exit(), "keys-exhausted") << step.shows;
        EXPECT_EQ(game.differingPixelsOnceSettled(expected), 0)
            << "the window differs on " << step.shows;
    }
    game.click(anywhere.x, anywhere.y);
    EXPECT_EQ(game.waitForExit(10), 0) << "a click on the closing picture ends the game";
    // After the loop, expected holds the run of the full script, up to the closing picture. The
    // last click adds nothing to it, so the two dealer files must be the same byte for byte.
    EXPECT_EQ(folder.read("dealers.dat"), expected.dealerFile)
        << "the dealer who bought and sold is on file as the scripted run keeps it";
}

}  // namespace
}  // namespace contraband::test
