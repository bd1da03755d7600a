#pragma once
// The dealer registry's screens: login and the best dealer.

#include "game/game.h"
#include "game/next.h"

namespace contraband {

Next loginDealer(Game& g);
Next bestDealerScreen(Game& g);

}  // namespace contraband
