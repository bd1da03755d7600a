#include <string_view>

#include "game/city.h"
#include "trading/catalogue.h"
#include "trading/trading_screens.h"

namespace contraband {
namespace {

// Lists every good held from row 3 on; gives the first row under the list.
int listHoldings(Game& g) {
    int row = 3;
    for (const Item* item : itemsInInventoryOrder()) {
        const float holding = g.state.holdings[itemIndex(item->number)];
        if (holding == 0) continue;
        g.console.locate(row, 1);
        g.console.printNumber(holding, false);
        g.console.printText(item->inventoryName, true);
        ++row;
    }
    return row;
}

}  // namespace

Next inventoryScreen(Game& g) {
    Console& console = g.console;
    console.restoreDefaultPalette();
    console.setTextWindow(1, 25);
    console.locate(1, 1);
    console.printText("               You have:", true);
    const int row = listHoldings(g);
    console.locate(row + 1, 1);
    console.printText("You have ", false);
    console.printNumber(g.state.money, false);
    console.printText("$", true);
    // The moves text overwrites whatever the list put at column 23 of rows 3 and 4.
    console.locate(3, 23);
    console.printText("You have ", false);
    console.printNumber(g.state.maxMoves - g.state.moves, true);
    console.locate(4, 23);
    console.printText("Moves left", true);
    console.waitKey();
    console.clearScreen();
    console.setTextWindow(kDialogWindow);
    if (const auto picture = cityPictureOf(g.state.city)) g.state.cityPicture = *picture;
    return {Screen::CityScreen};
}

}  // namespace contraband
