#pragma once
// The settling of one trade against the dealer's money and holding. The typed
// quantity is used as it stands: negative and fractional amounts trade too.

#include "game/game_state.h"
#include "trading/catalogue.h"

namespace contraband {

// Buys `state.quantity` of the item at its price. When the cost is above the
// money nothing changes and the result is false.
bool buyItem(GameState& state, const Item& item);

// Sells `state.quantity` of the item, cut to the holding when more is asked
// (the cut is written back to `state.quantity`). When nothing is held nothing
// changes and the result is false.
bool sellItem(GameState& state, const Item& item);

}  // namespace contraband
