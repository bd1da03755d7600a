#include "trading/trade_dialogs.h"

#include <string_view>

#include "trading/trade.h"

namespace contraband {
namespace {

using Dialog = void (*)(Game&, const Item&);

void runMenu(Game& g, Market market, std::string_view question, Dialog dialog) {
    g.console.text.setTextWindow(kDialogWindow);
    g.console.text.printText(question, true);
    g.state.key = g.console.keyboard.readKey(itemKeysOf(market));
    g.console.text.clearTextWindow();
    if (const Item* item = findItem(market, g.state.key)) dialog(g, *item);
}

// Shows the holding and the money, asks the question and reads the quantity.
void askQuantity(Game& g, const Item& item, std::string_view name, std::string_view prompt) {
    TextConsole& text = g.console.text;
    text.setTextWindow(kDialogWindow);
    text.clearTextWindow();
    text.locate(kDialogWindow.top, 1);
    text.printText("You have", false);
    text.printNumber(g.state.holdings[itemIndex(item.number)] * item.unitsShown, false);
    text.printText(name, true);
    text.locate(kDialogWindow.top + 1, 1);
    text.printText("You have", false);
    text.printNumber(g.state.money, false);
    text.printText("$", true);
    text.locate(kDialogWindow.top + 2, 1);
    text.printText(prompt, false);
    g.state.quantity = g.console.keyboard.inputNumber();
}

void showMessage(Console& console, std::string_view message) {
    console.text.clearTextWindow();
    console.text.printText(message, true);
    console.keyboard.waitKey();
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
    g.console.text.clearTextWindow();
}

void sellDialog(Game& g, const Item& item) {
    askQuantity(g, item, item.sellName, item.sellPrompt);
    if (!sellItem(g.state, item)) showMessage(g.console, item.noneMessage);
    g.console.text.clearTextWindow();
}

}  // namespace contraband
