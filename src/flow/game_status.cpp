#include "flow/game_status.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/city.h"
#include "registry/rank_code.h"

namespace contraband {

std::string gameStatus(const GameState& state) {
    // The journey past the limit ends the game and promotes the dealer before the
    // closing screen has said so: from then on the line is the finished game's, none.
    if (state.moves > state.maxMoves) return {};
    const long movesLeft = std::max(0L, std::lround(state.maxMoves - state.moves));
    // A new dealer's rank title is never set in the state; his rank letter is.
    const Rank* rank = findRank(state.rankLetter);
    std::string status = state.dealerName;
    if (rank != nullptr) status += " the " + std::string(rank->title);
    status += " - ";
    status += state.money < 0 ? "-$" + std::to_string(-std::int64_t{state.money})
                              : "$" + std::to_string(state.money);
    status += " - " + std::to_string(movesLeft) + (movesLeft == 1 ? " move" : " moves") + " left";
    for (const City& city : kCities)
        if (state.city == float(city.number)) status += " - " + std::string(city.name);
    return status;
}

}  // namespace contraband
