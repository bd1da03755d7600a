#include "trading/trade_dialogs.h"

#include <string_view>

#include "trading/trade.h"

namespace contraband {
namespace {

using Dialog = void (*)(Game&, const Item&);

void runMenu(Game& g, Market market, std::string_view question, Dialog dialog) {
    g.console.setTextWindow(kDialogWindow);
    g.console.printText(question, true);
    g.state.key = g.console.readKey(itemKeysOf(market));
    g.console.clearTextWindow();
    if (const Item* item = findItem(market, g.state.key)) dialog(g, *item);
}

// Shows the holding and the money, asks the question and reads the quantity.
void askQuantity(Game& g, const Item& item, std::string_view name, std::string_view prompt) {
    Console& console = g.console;
    console.setTextWindow(kDialogWindow);
    console.clearTextWindow();
    console.locate(kDialogWindow.top, 1);
    console.printText("You have", false);
    console.printNumber(g.state.holdings[itemIndex(item.number)] * item.unitsShown, false);
    console.printText(name, true);
    console.locate(kDialogWindow.top + 1, 1);
    console.printText("You have", false);
    console.printNumber(g.state.money, false);
    console.printText("$", true);
    console.locate(kDialogWindow.top + 2, 1);
    console.printText(prompt, false);
    g.state.quantity = console.inputNumber();
}

void showMessage(Console& console, std::string_view message) {
    console.clearTextWindow();
    console.printText(message, true);
    console.waitKey();
}

}  // namespace

void buyMenu(Game& g, Market market) {
    runMenu(g, market, "Which item ya wanna buy? ", buyDialog);
}

void sellMenu(Game& g, Market market) {
    runMenu(g, market, "Which item ya wanna sell? ", sellDialog);
}

void buyDialog(Game& g, const Item& item) {
    for (;;) {
        askQuantity(g, item, item.buyName, item.buyPrompt);
        if (buyItem(g.state, item)) break;
        showMessage(g.console, "Not enough money...");
    }
    g.console.clearTextWindow();
}

void sellDialog(Game& g, const Item& item) {
    askQuantity(g, item, item.sellName, item.sellPrompt);
    if (!sellItem(g.state, item)) showMessage(g.console, item.noneMessage);
    g.console.clearTextWindow();
}

}  // namespace contraband
