#pragma once
// The market screens and the inventory screen.

#include "game/game.h"
#include "game/market.h"
#include "game/next.h"

namespace contraband {

Next marketScreen(Game& g, Market market);
Next inventoryScreen(Game& g);

}  // namespace contraband
