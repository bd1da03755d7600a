// The buy and sell menus and dialogs, driven by scripted keys.

#include "trading/trade_dialogs.h"

#include <gtest/gtest.h>

#include "support/game_rig.h"

namespace contraband {
namespace {

using test::GameRig;
using test::paddedRow;

// Drives buyDialog, sellDialog, buyMenu and sellMenu with scripted keys, then reads the dialog
// window's rows and the game state. A script that ends early stops a dialog at its next wait, so
// its text can be read before it is cleared; a complete script lets it return, and the state shows
// the trade. A menu takes one key and, if that key names an item of its market, goes on into the
// item's dialog, which takes the quantity ended by a carriage return. Cases name items by
// catalogue number, which `item` looks up.
const Item& item(int number) {
    return kItemCatalogue[itemIndex(number)];
}

enum class Side { Buy, Sell };

void openDialog(Game& g, Side side, const Item& it) {
    if (side == Side::Buy) {
        buyDialog(g, it);
    } else {
        sellDialog(g, it);
    }
}

TEST(TradeDialog, ShowsHoldingMoneyAndPromptThenWaitsForTheQuantity) {
    struct Case {
        Side side;
        int item;
        float holding;
        const char* holdingRow;
        const char* promptRow;
    };
    // The count shown is the holding times unitsShown: 3 batches of acids show as 300, and 1e37
    // times 100 is too large for a float and shows as INF. A minus sign replaces the blank before
    // the number. The acids prompts are cut here at the 40 cells of a row.
    const Case cases[] = {
        {Side::Buy, 1, 2, "You have 2 Oz of Pot", "How many oz's ya wanna buy? "},
        {Side::Buy, 3, 0, "You have 0  blue Acids", "How many batch of 100 acids ya wanna buy"},
        {Side::Buy, 3, 3, "You have 300  blue Acids", "How many batch of 100 acids ya wanna buy"},
        {Side::Buy, 3, 1e37f, "You have INF  blue Acids",
         "How many batch of 100 acids ya wanna buy"},
        {Side::Sell, 3, 3, "You have 300 Acids", "How many batch of 100 acids ya wanna sel"},
        {Side::Buy, 6, 0, "You have 0 Cartoons of Extra\"M\"", "How many Cartoons ya wanna buy? "},
        {Side::Sell, 6, 1.5f, "You have 1.5 Cartoons of Extra\"M\"",
         "How many Cartoons ya wanna sell? "},
        {Side::Sell, 14, -2, "You have-2 x 24 Wild Thing", "How many Beers x 24 ya wanna sell? "},
        {Side::Sell, 1, 0, "You have 0 Oz of Pot", "How many oz's ya wanna sell? "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdingRow);
        GameRig table("");
        table.g.state.money = 100;
        table.g.state.holdings[itemIndex(c.item)] = c.holding;
        ASSERT_TRUE(table.runUntilKeysRunOut([&] { openDialog(table.g, c.side, item(c.item)); }));
        EXPECT_EQ(table.row(kDialogWindow.top), paddedRow(c.holdingRow));
        EXPECT_EQ(table.row(kDialogWindow.top + 1), paddedRow("You have 100 $"));
        // Compares only as many characters as the expected prompt has, so the rest of the row is
        // left unchecked.
        EXPECT_EQ(table.row(kDialogWindow.top + 2).substr(0, std::string(c.promptRow).size()),
                  c.promptRow);
    }
}

// The prompt has 42 characters: 40 fill the window's third row and "? " lands on its last, leaving
// the cursor at column 3, where the quantity will be typed.
TEST(TradeDialog, AcidsPromptRunsOnIntoTheLastRow) {
    GameRig table("");
    ASSERT_TRUE(table.runUntilKeysRunOut([&] { buyDialog(table.g, item(3)); }));
    EXPECT_EQ(table.row(kDialogWindow.top + 2), "How many batch of 100 acids ya wanna buy");
    EXPECT_EQ(table.row(kDialogWindow.bottom).substr(0, 2), "? ");
    EXPECT_EQ(table.g.display.cursorRow, kDialogWindow.bottom);
    EXPECT_EQ(table.g.display.cursorColumn, 3);
}

TEST(TradeDialog, TooLittleMoneyAsksAgainFromTheStart) {
    // 500 units at 5 cost 2500, more than the 100 at hand. The script ends there, so the message
    // is still on screen.
    GameRig table("500\r");
    table.g.state.money = 100;
    table.g.state.prices[0] = 5;
    ASSERT_TRUE(table.runUntilKeysRunOut([&] { buyDialog(table.g, item(1)); }));
    EXPECT_EQ(table.row(kDialogWindow.top), paddedRow("Not enough money..."));
    EXPECT_EQ(table.row(kDialogWindow.top + 1), paddedRow(""));

    // The "x" answers the wait after the message, and the dialog then asks for a quantity again.
    // 20 units at 5 cost exactly 100, which shows that spending the last of the money is allowed.
    GameRig again("500\rx20\r");
    again.g.state.money = 100;
    again.g.state.prices[0] = 5;
    ASSERT_FALSE(again.runUntilKeysRunOut([&] { buyDialog(again.g, item(1)); }));
    EXPECT_EQ(again.g.state.money, 0);
    EXPECT_EQ(again.g.state.holdings[0], 20);
    for (int r = kDialogWindow.top; r <= kDialogWindow.bottom; ++r)
        EXPECT_EQ(again.row(r), paddedRow("")) << r;
}

// The quantity is asked for even when nothing is held, and the message follows it. Without a
// further key the dialog stays waiting on that message.
TEST(TradeDialog, SellingWithNothingHeldShowsTheMessageAfterTheQuantity) {
    GameRig table("4\r");
    table.g.state.money = 100;
    table.g.state.prices[16] = 50;
    ASSERT_TRUE(table.runUntilKeysRunOut([&] { sellDialog(table.g, item(17)); }));
    EXPECT_EQ(table.row(kDialogWindow.top), paddedRow("You dont have any packs..."));

    // The extra key dismisses the message and the dialog returns without trading. The quantity
    // typed remains in the state although nothing was sold.
    GameRig done("4\rx");
    done.g.state.money = 100;
    done.g.state.prices[16] = 50;
    ASSERT_FALSE(done.runUntilKeysRunOut([&] { sellDialog(done.g, item(17)); }));
    EXPECT_EQ(done.g.state.money, 100);
    EXPECT_EQ(done.g.state.holdings[16], 0);
    EXPECT_EQ(done.g.state.quantity, 4);
    EXPECT_EQ(done.row(kDialogWindow.top), paddedRow(""));
}

TEST(TradeMenu, AKeyOfTheMarketOpensItsItemsDialogAndStaysInKey) {
    struct Case {
        const char* keys;
        Market market;
        Side side;
        int item;  // 0 when no dialog should run
    };
    // The same 'a' opens item 3 among the drugs and item 17 among the others. The cases with item
    // 0 script no quantity, so a dialog opened by mistake would run out of keys and fail the
    // assertion below.
    const Case cases[] = {
        {"a1\r", Market::Drugs, Side::Buy, 3},  {"a1\r", Market::Others, Side::Buy, 17},
        {"m1\r", Market::Beer, Side::Sell, 12}, {"w1\r", Market::Beer, Side::Buy, 14},
        {"e", Market::Drugs, Side::Buy, 0},     {"s", Market::Cigs, Side::Buy, 0},
        {"P", Market::Drugs, Side::Sell, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        GameRig table(c.keys);
        // With a price of 10 and 5 of everything held, trading one unit gives 990 and 6 after
        // buying, or 1010 and 4 after selling.
        table.g.state.money = 1000;
        for (float& price : table.g.state.prices) price = 10;
        table.g.state.holdings.fill(5);
        ASSERT_FALSE(table.runUntilKeysRunOut([&] {
            if (c.side == Side::Buy) {
                buyMenu(table.g, c.market);
            } else {
                sellMenu(table.g, c.market);
            }
        }));
        // The key must outlast the menu, named item or not, because the market screen goes on
        // testing it after the menu returns.
        EXPECT_EQ(table.g.state.key, std::string(1, c.keys[0]));
        // Looks at all the holdings, so a trade booked to a wrong item shows up as well.
        for (int number = 1; number <= kItemCount; ++number) {
            const float change = c.side == Side::Buy ? 1 : -1;
            EXPECT_EQ(table.g.state.holdings[itemIndex(number)], number == c.item ? 5 + change : 5)
                << number;
        }
        EXPECT_EQ(table.g.state.money, c.item == 0 ? 1000 : c.side == Side::Buy ? 990 : 1010);
        // The menus make no sound themselves; the beep after a completed trade belongs to the
        // market screen.
        EXPECT_TRUE(table.silent());
        EXPECT_EQ(table.row(kDialogWindow.top), paddedRow(""));
    }
}

// An empty script stops each menu at its question, before a key can clear it.
TEST(TradeMenu, AsksWhichItem) {
    GameRig buy("");
    ASSERT_TRUE(buy.runUntilKeysRunOut([&] { buyMenu(buy.g, Market::Drugs); }));
    EXPECT_EQ(buy.row(kDialogWindow.top), paddedRow("Which item ya wanna buy? "));
    GameRig sell("");
    ASSERT_TRUE(sell.runUntilKeysRunOut([&] { sellMenu(sell.g, Market::Drugs); }));
    EXPECT_EQ(sell.row(kDialogWindow.top), paddedRow("Which item ya wanna sell? "));
}

}  // namespace
}  // namespace contraband
