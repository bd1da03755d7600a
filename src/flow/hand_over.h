#pragma once
// Leaving a screen for one that shows a picture of its own: black out first so
// that no drawing is seen half done, then start from an empty screen.

#include "flow/game.h"
#include "flow/next.h"

namespace contraband {

inline Next handOver(Game& g, Next next) {
    g.pictures.blackoutPalette();
    g.console.clearScreen();
    return next;
}

}  // namespace contraband
