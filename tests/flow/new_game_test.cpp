/*
 * Plants recognisable values in the game, calls newGame, and checks which were replaced and which
 * survived. Both tests run titleSequence first, so that newGame starts from what the title leaves
 * behind. One then looks at the dealer's state and the screen, the other at the panel buffers,
 * compared with rectangles of the "misc" picture.
 */
#include <gtest/gtest.h>

#include "flow/screens.h"
#include "support/game_rig.h"
#include "support/picture_files.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

TEST(NewGame, StartsInMiamiWithAHundredDollarsAndKeepsWhatTheLoginSet) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    GameRig s("xx");
    Game& g = s.g;
    titleSequence(g);
    // What a finished game and the login leave behind.
    GameState& st = g.state;
    // Money 5 must become 100 and city 3 become 1, while holdings of 7 and 0.5 must survive, so
    // neither a missed reset nor a blanket clear can pass.
    st.money = 5;
    st.city = 3;
    st.cityPicture = "newyork";
    st.holdings[4] = 7;
    st.holdings[17] = 0.5f;
    st.moves = 0;
    st.maxMoves = 20;
    st.dealerName = "SMITH";
    st.rankLetter = "b";
    st.rankTitle = "title";
    // Below zero, so that a price left undrawn fails the check for more than 0.
    st.prices.fill(-1);
    g.console.text.setColor(3);

    EXPECT_EQ(newGame(g), Next{Screen::CityScreen});

    EXPECT_EQ(st.money, 100);
    EXPECT_EQ(st.city, 1.0f);
    EXPECT_EQ(st.cityPicture, "miami");
    EXPECT_EQ(st.holdings[4], 7.0f);
    EXPECT_EQ(st.holdings[17], 0.5f);
    EXPECT_EQ(st.moves, 0.0f);
    EXPECT_EQ(st.maxMoves, 20.0f);
    EXPECT_EQ(st.dealerName, "SMITH");
    EXPECT_EQ(st.rankLetter, "b");
    EXPECT_EQ(st.rankTitle, "title");
    for (float price : st.prices) EXPECT_GT(price, 0) << "every game starts with new prices";
    EXPECT_EQ(g.display.textColour, 15);
    // The sheet of panels was never seen: black colours, then an empty screen.
    EXPECT_TRUE(s.blackedOut());
    EXPECT_TRUE(s.screenEmpty());
}

TEST(NewGame, GrabsTravelAndHelpPanelsAndLeavesTheQuitPanel) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    GameRig s("xx");
    Game& g = s.g;
    titleSequence(g);
    // Nines at the buffer's present size act as a marker: a fresh grab would replace them and fail
    // the last check.
    g.panels.panelBufferC.pixels.assign(g.panels.panelBufferC.pixels.size(), 9);

    newGame(g);

    using namespace panel_places;
    // Width and height are checked too, since equal pixel lists don't prove equal shapes.
    EXPECT_EQ(g.panels.panelBufferA.width, kTravel.grab.width());
    EXPECT_EQ(g.panels.panelBufferA.height, kTravel.grab.height());
    EXPECT_TRUE(g.panels.panelBufferA.pixels == pictureRect("misc", kTravel.grab));
    EXPECT_EQ(g.panels.panelBufferB.width, kHelp.grab.width());
    EXPECT_EQ(g.panels.panelBufferB.height, kHelp.grab.height());
    EXPECT_TRUE(g.panels.panelBufferB.pixels == pictureRect("misc", kHelp.grab));
    // Grabbed once at start-up, never again.
    EXPECT_EQ(g.panels.panelBufferC.pixels,
              std::vector<std::uint8_t>(g.panels.panelBufferC.pixels.size(), 9));
}

}  // namespace
}  // namespace contraband::test
