#pragma once
// The dealer screens of the login and of the end of a game show no picture:
// only text over an empty screen, in the colours of "tokyo".

#include "game/game.h"

namespace contraband {

// Clears the screen, takes the colour table of "tokyo" (whose bytes the second
// clearing wipes off the top rows) and lets text use all 25 rows.
void openTokyoTextScreen(Game& g);

}  // namespace contraband
