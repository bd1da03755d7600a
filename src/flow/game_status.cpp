#include "flow/game_status.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/city.h"
#include "presentation/spoken_words.h"
#include "registry/rank_code.h"

namespace contraband {
namespace {

long movesLeft(const GameState& state) {
    return std::max(0L, std::lround(state.maxMoves - state.moves));
}

std::string movesLeftText(long moves) {
    return std::to_string(moves) + (moves == 1 ? " move" : " moves") + " left";
}

}  // namespace

std::string gameStatus(const GameState& state) {
    // The journey past the limit ends the game and promotes the dealer before the
    // closing screen has said so: from then on the line is the finished game's, none.
    if (state.moves > state.maxMoves) return {};
    // A new dealer's rank title is never set in the state; his rank letter is.
    const Rank* rank = findRank(state.rankLetter);
    std::string status = state.dealerName;
    if (rank != nullptr) status += " the " + std::string(rank->title);
    status += " - ";
    status += state.money < 0 ? "-$" + std::to_string(-std::int64_t{state.money})
                              : "$" + std::to_string(state.money);
    status += " - " + movesLeftText(movesLeft(state));
    if (const auto city = cityNameOf(state.city)) status += " - " + std::string(*city);
    return status;
}

std::string spokenGameStatus(const GameState& state) {
    const auto city = cityNameOf(state.city);
    return (city ? "In " + std::string(*city) + ", with " : std::string("With ")) +
           dollars(state.money) + " and " + movesLeftText(movesLeft(state)) + ".";
}

}  // namespace contraband
