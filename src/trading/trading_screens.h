#pragma once
// The market screens, the inventory screen and the drawing of prices.

#include "flow/game.h"
#include "flow/next.h"
#include "trading/market.h"

namespace contraband {

Next marketScreen(Game& g, Market market);
Next inventoryScreen(Game& g);
void rollPrices(Game& g);

}  // namespace contraband
