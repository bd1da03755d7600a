/*
 * Plays whole key scripts through the program and checks the dump of each run: pixels, colours,
 * state, status line and how the run ended. A script that stops on the city screen or an open
 * panel ends with its keys exhausted, which leaves that view to be compared with the picture
 * files. Runs in one test share a game folder, so a dealer created by one is there for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_scripts.h"
#include "support/picture_files.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

class CityScenario : public ::testing::Test {
  protected:
    // Compares inside EXPECT_TRUE so that a failure names the picture instead of printing whole
    // screens of bytes.
    void expectPicture(const RunResult& run, const std::string& name) {
        EXPECT_TRUE(run.pixels == picturePixels(name)) << name << " is not on the screen";
        EXPECT_TRUE(run.palette == paletteBytes(paletteOf(name)))
            << name << "'s colours are not in force";
    }
    // The city picture with a panel of "misc" over it.
    static std::vector<std::uint8_t> miamiWithPanel(const PanelPlace& p) {
        std::vector<std::uint8_t> screen = picturePixels("miami");
        const std::vector<std::uint8_t> panel = pictureRect("misc", p.grab);
        // The panel's pixels lie row by row without gaps, while the screen's rows are kScreenWidth
        // apart, so each side needs its own index.
        for (int r = 0; r < p.grab.height(); ++r)
            for (int c = 0; c < p.grab.width(); ++c)
                screen[std::size_t((p.drawAt.y + r) * kScreenWidth + p.drawAt.x + c)] =
                    panel[std::size_t(r * p.grab.width() + c)];
        return screen;
    }

    // The order matters: inFolder is built from folder, so it must be declared after it, and it is
    // destroyed first.
    GameFolder folder;
    InGameFolder inFolder{folder};
};

TEST_F(CityScenario, KeysOnTheCityScreenAsThePlayerSeesThem) {
    struct Case {
        std::string keys;
        std::string picture;  // the picture in full view afterwards
    };
    // Capitals do nothing, and h as the answer to the quit panel closes it without opening help.
    // The market letters do act from that panel, so "qd" reaches the drugs market.
    const std::vector<Case> cases = {
        {"", "miami"},  {"TQHDCOBI", "miami"}, {"hx", "miami"}, {"qn", "miami"},  {"qh", "miami"},
        {"qy", "main"}, {"qd", "drugs"},       {"qc", "cigs"},  {"qo", "others"}, {"qb", "beer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        const RunResult run = runScript(folder, kFirstGame + c.keys);
        EXPECT_EQ(run.exit(), "keys-exhausted");
        EXPECT_EQ(run.state()["pictureName"].string(), c.picture);
        EXPECT_EQ(run.dump["tones"].size(), 0u);
        // A market's pixels are not compared; its picture name and colours identify it.
        if (c.picture == "miami" || c.picture == "main")
            expectPicture(run, c.picture);
        else
            EXPECT_TRUE(run.palette == paletteBytes(paletteOf(c.picture)));
    }
}

// The line a window's title shows: there while a game is on, following its money,
// moves and city, gone when the game is.
TEST_F(CityScenario, TheStatusLineFollowsTheGame) {
    const struct {
        std::string keys;
        std::string status;  // "" when no game is on; "$" stands for the money in the state
    } cases[] = {
        {"", "SMITH the Dealer - $ - 20 moves left - Miami"},
        {"h", "SMITH the Dealer - $ - 20 moves left - Miami"},
        {"tc", "SMITH the Dealer - $ - 19 moves left - New York"},
        {"db", "SMITH the Dealer - $ - 20 moves left - Miami"},
        {"dbp1\\r", "SMITH the Dealer - $ - 20 moves left - Miami"},
        {"i", "SMITH the Dealer - $ - 20 moves left - Miami"},
        {"qy", ""},
    };
    // A run that stops before any game starts has no status line.
    const RunResult title = runScript(folder, "x");
    EXPECT_EQ(title.dump["status"].string(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        const RunResult run = runScript(folder, kFirstGame + c.keys);
        std::string expected = c.status;
        // The amount goes in right behind the dollar sign, cut to whole dollars: money of 250
        // turns "$ - 20" into "$250 - 20".
        if (const auto dollar = expected.find('$'); dollar != std::string::npos)
            expected.insert(dollar + 1,
                            std::to_string(std::int64_t(run.state()["money"].number())));
        EXPECT_EQ(run.dump["status"].string(), expected);
        if (c.keys.starts_with("dbp")) {
            // The expected line takes its money from the state, so it would match even after a
            // refused purchase; this check shows that money was spent.
            EXPECT_LT(run.state()["money"].number(), 100) << "bought";
        }
    }
}

TEST_F(CityScenario, AbandoningAGameLeavesTheDealerFileAlone) {
    // The first run creates the dealer and writes the file that the second run must leave
    // unchanged.
    runScript(folder, kFirstGame);
    const std::string afterCreation = folder.read("dealers.dat");
    ASSERT_FALSE(afterCreation.empty());

    // The second run passes the title, enters a game, visits a market and then abandons the game
    // from the quit panel.
    const RunResult run = runScript(folder, "xx" + kNextGame + "dq" + "qy");
    expectPicture(run, "main");
    EXPECT_EQ(folder.read("dealers.dat"), afterCreation);
}

TEST_F(CityScenario, QuitPanelIsTheStartUpGrabAfterSeveralGames) {
    // Two games each open and close help and then quit, and the third stops with the quit panel
    // open. Its pixels must still match the "misc" picture after that repeated use.
    const std::string keys = kFirstGame + "hxqy" + kNextGame + "hxqy" + kNextGame + "q";
    const RunResult run = runScript(folder, keys);
    EXPECT_TRUE(run.pixels == miamiWithPanel(panel_places::kQuit));
    EXPECT_TRUE(run.palette == paletteBytes(paletteOf("miami")));
}

TEST_F(CityScenario, HelpPanelShowsOverTheCityUntilAKey) {
    const RunResult run = runScript(folder, kFirstGame + "h");
    EXPECT_TRUE(run.pixels == miamiWithPanel(panel_places::kHelp));
}

TEST_F(CityScenario, ThousandsOfMarketVisitsEndNormally) {
    std::string keys = kFirstGame;
    // Each pair enters the drugs market and goes back to the city, which makes 2000 screen changes
    // in one run.
    for (int i = 0; i < 1000; ++i) keys += "dq";
    // The city is left for the main menu, then q quits and x ends the wait at the closing picture.
    const RunResult run = runScript(folder, keys + "qy" + "qx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.exit(), "quit");
    EXPECT_EQ(run.dump["mode"].string(), "text");
}

}  // namespace
}  // namespace contraband::test
