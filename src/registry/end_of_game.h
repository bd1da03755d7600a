#pragma once
// The end of a game at the move limit: promotion and saving.

#include <optional>

#include "game/game.h"
#include "game/next.h"

namespace contraband {

// Nothing while the move limit holds; otherwise ends the game and names the main menu.
std::optional<Next> endOfGame(Game& g);

}  // namespace contraband
