#pragma once
// The line that tells where the player's game stands, for the window's title.

#include <string>

#include "game/game_state.h"

namespace contraband {

// "RICO the Dealer - $100 - 20 moves left - Miami"; nothing once the last
// journey has ended the game.
std::string gameStatus(const GameState& state);

// The same said to a player who listens, when a city's screen comes up: "In
// Miami, with 100 dollars and 20 moves left."
std::string spokenGameStatus(const GameState& state);

}  // namespace contraband
