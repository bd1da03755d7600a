#pragma once
// Screens hand control on by returning the next screen to one small loop, so
// that hours of play never grow the call stack.

#include "game/market.h"

namespace contraband {

enum class Screen {
    MainMenu,
    AboutScreen,
    LoginDealer,
    NewGame,
    CityScreen,
    MarketScreen,
    InventoryScreen,
    BestDealerScreen,
    RuinedScreen,
    ExitSequence,
};

struct Next {
    Screen screen = Screen::MainMenu;
    Market market = Market::Drugs;  // which market, for Screen::MarketScreen
    bool operator==(const Next&) const = default;
};

}  // namespace contraband
