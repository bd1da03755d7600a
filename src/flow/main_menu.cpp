/*
 * Shows the main menu's picture and reads keys until one matches a row of the choice table, whose
 * screen is then returned to the caller's loop. The row also decides how the menu is left, through
 * handOver or with a black palette alone.
 */
#include <array>
#include <string_view>

#include "flow/screens.h"
#include "game/hand_over.h"

namespace contraband {
namespace {

struct MenuChoice {
    std::string_view key;
    std::string_view label;
    Screen screen;
    bool clears;  // the login clears the screen itself
};

// In the order the menu shows them; only these lower-case letters act.
constexpr std::array<MenuChoice, 4> kChoices{{
    {"s", "Start a game", Screen::LoginDealer, false},
    {"a", "About", Screen::AboutScreen, true},
    {"b", "Best dealer", Screen::BestDealerScreen, true},
    {"q", "Quit", Screen::ExitSequence, true},
}};
constexpr auto kMenuKeys = declaredKeysOf(kChoices);

}  // namespace

Next mainMenu(Game& g) {
    g.state.pictureName = "main";
    g.pictures.showPictureWithPalette();
    for (;;) {
        g.state.key = g.console.keyboard.readKey(kMenuKeys);
        for (const MenuChoice& choice : kChoices) {
            // The match is exact, so "S" does not start a game.
            if (g.state.key != choice.key) continue;
            if (!choice.clears) {
                g.pictures.blackoutPalette();
                return {choice.screen};
            }
            return handOver(g, {choice.screen});
        }
        // Reached when no row matched; the loop then reads again without redrawing the picture.
        g.console.tones.menuBeep();
    }
}

}  // namespace contraband
