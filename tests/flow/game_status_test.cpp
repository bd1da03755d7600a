#include "flow/game_status.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

GameState dealerInMiami(float moves, float maxMoves, const char* rankLetter) {
    GameState state;
    state.dealerName = "RICO";
    state.rankLetter = rankLetter;
    state.money = 100;
    state.moves = moves;
    state.maxMoves = maxMoves;
    state.city = 1;
    return state;
}

// The window's title follows the game up to its last journey; the journey past
// the limit promotes the dealer before his screen tells him, so the line goes.
TEST(GameStatus, TellsTheGameUntilTheJourneyPastTheLimit) {
    EXPECT_EQ(gameStatus(dealerInMiami(0, 20, "a")),
              "RICO the Dealer - $100 - 20 moves left - Miami");
    EXPECT_EQ(gameStatus(dealerInMiami(19, 20, "a")),
              "RICO the Dealer - $100 - 1 move left - Miami");
    EXPECT_EQ(gameStatus(dealerInMiami(20, 20, "a")),
              "RICO the Dealer - $100 - 0 moves left - Miami");
    EXPECT_EQ(gameStatus(dealerInMiami(21, 20, "b")), "");
}

}  // namespace
}  // namespace contraband
