#pragma once
// The dealer registry's screens and the end-of-game check.

#include <optional>

#include "flow/game.h"
#include "flow/next.h"

namespace contraband {

Next loginDealer(Game& g);
Next bestDealerScreen(Game& g);
// Nothing while the move limit holds; otherwise ends the game and names the main menu.
std::optional<Next> endOfGame(Game& g);

}  // namespace contraband
