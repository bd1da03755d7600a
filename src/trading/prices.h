#pragma once
// The drawing of prices, at the start of a game and on every arrival.

#include "game/game.h"

namespace contraband {

// Reseeds the generator from the time of day and draws all eighteen prices.
void rollPrices(Game& g);

}  // namespace contraband
