#pragma once
// The richest record on file.

#include "game/game.h"

namespace contraband {

// Scans the whole dealer file into `g.best`. Only money above every earlier
// record's counts, so the newest of equal records wins and money 0 never does.
void findBestDealer(Game& g);

}  // namespace contraband
