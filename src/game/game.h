#pragma once
// Everything that lives for the whole run, handed to every screen.

#include "game/best_dealer_values.h"
#include "game/game_state.h"
#include "game/random.h"
#include "platform/platform.h"
#include "presentation/console.h"
#include "presentation/display.h"
#include "presentation/panels.h"
#include "presentation/pictures.h"

namespace contraband {

struct Game {
    Game(Platform& backend, RandomSource& source)
        : platform(backend),
          console(display, backend),
          pictures(console, state.pictureName),
          random(source) {}

    Platform& platform;
    Display display;
    Console console;
    GameState state;
    Pictures pictures;
    Panels panels;
    RandomSource& random;
    BestDealerValues best;
    // Whether this run said that its folder keeps no file locks; it says so once.
    bool savedUnlockedTold = false;
};

}  // namespace contraband
