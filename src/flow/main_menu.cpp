#include <array>
#include <string_view>

#include "flow/screens.h"
#include "game/hand_over.h"

namespace contraband {
namespace {

struct MenuChoice {
    std::string_view key;
    Screen screen;
    bool clears;  // the login clears the screen itself
};

// Tested in this order; only these lower-case letters act.
constexpr std::array<MenuChoice, 4> kChoices{{
    {"s", Screen::LoginDealer, false},
    {"q", Screen::ExitSequence, true},
    {"a", Screen::AboutScreen, true},
    {"b", Screen::BestDealerScreen, true},
}};

}  // namespace

Next mainMenu(Game& g) {
    g.state.pictureName = "main";
    g.pictures.showPictureWithPalette();
    for (;;) {
        g.state.key = g.console.readKey();
        for (const MenuChoice& choice : kChoices) {
            if (g.state.key != choice.key) continue;
            if (!choice.clears) {
                g.pictures.blackoutPalette();
                return {choice.screen};
            }
            return handOver(g, {choice.screen});
        }
        g.console.menuBeep();
    }
}

}  // namespace contraband
