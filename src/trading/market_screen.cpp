#include "game/hand_over.h"
#include "trading/catalogue.h"
#include "trading/trade_dialogs.h"
#include "trading/trading_screens.h"

namespace contraband {
namespace {

constexpr DeclaredKey kMarketKeys[] = {{"b", "Buy"}, {"s", "Sell"}, {"q", "Leave"}};

void showMarket(Game& g, Market market) {
    g.console.text.setTextWindow(1, 25);
    g.state.pictureName = marketInfo(market).marketPicture;
    g.pictures.showPaletteThenPicture();
    for (const Item& item : itemsOf(market)) {
        g.console.text.locate(item.priceRow, 34);
        g.console.text.printText("$", false);
        g.console.text.printNumber(g.state.prices[itemIndex(item.number)], true);
    }
}

}  // namespace

// A menu leaves its item key in `key`, and the tests below it see that key:
// "b" then "s" opens the sell menu, "b" then "q" leaves the market.
Next marketScreen(Game& g, Market market) {
    showMarket(g, market);
    for (;;) {
        g.state.key = g.console.keyboard.readKey(kMarketKeys);
        if (g.state.key == "b") buyMenu(g, market);
        if (g.state.key == "s") sellMenu(g, market);
        if (g.state.key == "q") return handOver(g, {Screen::CityScreen});
        g.console.tones.marketBeep();
    }
}

}  // namespace contraband
