#include "trading/trade_dialogs.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "presentation/number_format.h"
#include "presentation/spoken_words.h"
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

void showMessage(Console& console, std::string_view message, std::string_view hint = {}) {
    console.text.clearTextWindow();
    console.text.printText(message, true);
    if (!hint.empty()) console.narrator.say(hint);
    console.keyboard.waitKey();
}

// What a trade did, said to a player who cannot see the money change: "Bought
// 3 Pot for 24 dollars. 76 dollars left." The quantity is counted as the
// dialog counts it, and the price is what the money changed by.
void sayTrade(Game& g, const Item& item, std::string_view done, std::int32_t moneyBefore,
              std::string_view moneyNow) {
    const float quantity = g.state.quantity * item.unitsShown;
    std::string said(done);
    if (quantity == 0) {
        said += " nothing.";
    } else {
        // Money wraps at its ends, so the change may be beyond what it holds.
        const std::int64_t change = std::int64_t{g.state.money} - moneyBefore;
        said += " " + formatNumber(quantity).substr(quantity < 0 ? 0 : 1) + " " +
                std::string(item.label) + " for " + dollars(change < 0 ? -change : change) + ".";
    }
    g.console.narrator.say(said + " " + dollars(g.state.money) + " " + std::string(moneyNow) + ".");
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
        const std::int32_t moneyBefore = g.state.money;
        if (buyItem(g.state, item)) {
            sayTrade(g, item, "Bought", moneyBefore, "left");
            break;
        }
        // Nothing on the screen tells how to get out of the question it asks again.
        showMessage(g.console, "Not enough money...",
                    "The question comes again: Enter alone buys nothing and leaves it.");
    }
    g.console.text.clearTextWindow();
}

void sellDialog(Game& g, const Item& item) {
    askQuantity(g, item, item.sellName, item.sellPrompt);
    const std::int32_t moneyBefore = g.state.money;
    if (sellItem(g.state, item))
        sayTrade(g, item, "Sold", moneyBefore, "now");
    else
        showMessage(g.console, item.noneMessage);
    g.console.text.clearTextWindow();
}

}  // namespace contraband
