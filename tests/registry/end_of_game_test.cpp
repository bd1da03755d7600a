/*
 * Drives endOfGame on both sides of the move limit. Up to the limit it returns nothing and changes
 * nothing; past it, it shows a message, raises the rank, waits for a key, saves the dealer and
 * sends the game to the main menu. The tests stop it at the key or let it run through, to pin down
 * that order.
 */
#include "registry/end_of_game.h"

#include <gtest/gtest.h>

#include <string>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "registry_fixture.h"

namespace contraband {
namespace {

using test::paddedRow;
using test::RegistryGame;

TEST(EndOfGame, NothingHappensWhileTheLimitHolds) {
    // The last value equals maxMoves: a dealer who has just used the final move is still within
    // the limit.
    for (const float moves : {0.0f, 1.0f, 20.0f}) {
        RegistryGame game("old\r\n");
        game.g.state.moves = moves;
        game.g.state.maxMoves = 20;
        // A save blacks out the colour table, so an unchanged table is a second sign that none
        // took place.
        const auto shownColours = game.g.display.colourTable;
        EXPECT_EQ(endOfGame(game.g), std::nullopt) << moves;
        EXPECT_EQ(game.dealers(), "old\r\n");
        EXPECT_EQ(game.g.display.colourTable, shownColours);
    }
}

TEST(EndOfGame, TellsTheDealerBeforeSaving) {
    RegistryGame game("");
    game.g.state.moves = 21;
    game.g.state.maxMoves = 20;
    game.g.state.rankLetter = "a";
    // Without keys the run ends at the wait, which exposes the state between the promotion and the
    // save.
    EXPECT_TRUE(game.runUntilKeysRunOut([&] { endOfGame(game.g); }));
    EXPECT_EQ(game.row(1), paddedRow("You have made the maximum number"));
    EXPECT_EQ(game.row(2), paddedRow("of moves for this game..."));
    EXPECT_EQ(game.row(3), paddedRow(""));
    EXPECT_EQ(game.g.state.rankLetter, "b") << "the promotion comes before the key";
    EXPECT_EQ(game.dealers(), "") << "saved before the key";
}

TEST(EndOfGame, PromotesAndSavesTheMoneyOnTop) {
    struct Case {
        std::string letter, promoted;
        std::int32_t money;
    };
    // Each letter moves up by one, except that e is the top rank and stays e. The amounts include
    // zero and a debt, which must be saved as they are.
    for (const Case& c : {Case{"a", "b", 100}, Case{"b", "c", 0}, Case{"c", "d", -40},
                          Case{"d", "e", 123456}, Case{"e", "e", 7}}) {
        // The single space is the key that gets past the message.
        RegistryGame game("\"OLD\",\"x\",1\r\n", " ");
        GameState& state = game.g.state;
        state.dealerName = "JOHN";
        state.rankLetter = c.letter;
        state.money = c.money;
        state.moves = 41;
        state.maxMoves = 40;
        EXPECT_EQ(endOfGame(game.g), Next{Screen::MainMenu});
        EXPECT_EQ(state.rankLetter, c.promoted);
        const std::string contents = game.dealers();
        // The CR LF in front of the old record shows that it starts a line of its own, directly
        // under the new one.
        ASSERT_TRUE(contents.ends_with("\r\n\"OLD\",\"x\",1\r\n")) << c.letter;
        const DealerRecord top = readDealerRecord(contents.substr(0, contents.find("\r\n")));
        EXPECT_EQ(top.name, "JOHN");
        // The saved code must carry the new rank, so the promotion has to come before the record
        // is made.
        EXPECT_EQ(rankLetterOf(top.rankCode), c.promoted);
        EXPECT_EQ(top.money, c.money);
        EXPECT_EQ(game.row(4), paddedRow("")) << "the screen is cleared before the menu";
    }
}

}  // namespace
}  // namespace contraband
