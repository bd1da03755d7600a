#pragma once
// Leaving a screen for one that shows a picture of its own: black out first so
// that no drawing is seen half done, then start from an empty screen.

#include "game/game.h"
#include "game/next.h"

namespace contraband {

inline Next handOver(Game& g, Next next) {
    g.pictures.blackoutPalette();
    g.console.text.clearScreen();
    return next;
}

}  // namespace contraband
