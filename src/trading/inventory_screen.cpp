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
        g.console.text.locate(row, 1);
        g.console.text.printNumber(holding, false);
        g.console.text.printText(item->inventoryName, true);
        ++row;
    }
    return row;
}

}  // namespace

Next inventoryScreen(Game& g) {
    TextConsole& text = g.console.text;
    text.restoreDefaultPalette();
    text.setTextWindow(1, 25);
    text.locate(1, 1);
    text.printText("               You have:", true);
    const int row = listHoldings(g);
    text.locate(row + 1, 1);
    text.printText("You have ", false);
    text.printNumber(g.state.money, false);
    text.printText("$", true);
    // The moves text overwrites whatever the list put at column 23 of rows 3 and 4.
    // Its first row is left unended (the cursor moves on all the same), so that
    // a listener hears the two rows as one line: "You have 20 Moves left".
    text.locate(3, 23);
    text.printText("You have ", false);
    text.printNumber(g.state.maxMoves - g.state.moves, false);
    text.locate(4, 23);
    text.printText("Moves left", true);
    g.console.keyboard.waitKey();
    text.clearScreen();
    text.setTextWindow(kDialogWindow);
    if (const auto picture = cityPictureOf(g.state.city)) g.state.cityPicture = *picture;
    return {Screen::CityScreen};
}

}  // namespace contraband
