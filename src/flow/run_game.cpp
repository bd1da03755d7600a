/*
 * Drives the program as a loop over screens: each one runs to its end and returns the next, so
 * control comes back here between them. Before a screen is entered, the loop sets or removes the
 * source of the status line.
 */
#include <functional>

#include "events/event_screens.h"
#include "flow/game_status.h"
#include "flow/screens.h"
#include "registry/registry_screens.h"
#include "trading/trading_screens.h"

namespace contraband {

Next enterScreen(Game& g, Next next) {
    switch (next.screen) {
        case Screen::MainMenu:
            return mainMenu(g);
        case Screen::AboutScreen:
            return aboutScreen(g);
        case Screen::LoginDealer:
            return loginDealer(g);
        case Screen::NewGame:
            return newGame(g);
        case Screen::CityScreen:
            return cityScreen(g);
        case Screen::MarketScreen:
            return marketScreen(g, next.market);
        case Screen::InventoryScreen:
            return inventoryScreen(g);
        case Screen::BestDealerScreen:
            return bestDealerScreen(g);
        case Screen::RuinedScreen:
            return ruinedScreen(g);
        case Screen::ExitSequence:
            // Given back unchanged, so the loop in runGame sees ExitSequence and stops.
            break;
    }
    return next;
}

namespace {

// The screens of a game under way; from the others no game is on.
bool inGame(Screen screen) {
    return screen == Screen::CityScreen || screen == Screen::MarketScreen ||
           screen == Screen::InventoryScreen;
}

}  // namespace

void runGame(Game& g) {
    Next next = titleSequence(g);
    while (next.screen != Screen::ExitSequence) {
        // Set before entering, since enterScreen returns only when the screen is done. The
        // function holds g by reference, so each call words the state as it stands at that moment.
        g.console.text.setStatusSource(
            inGame(next.screen) ? std::function([&g] { return gameStatus(g.state); }) : nullptr);
        next = enterScreen(g, next);
    }
    g.console.text.setStatusSource(nullptr);
    exitSequence(g);
}

}  // namespace contraband
