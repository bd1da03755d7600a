// Whole runs of the program: a new dealer goes to market and looks at his goods.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/key_scripts.h"
#include "support/readings.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// Feeds key scripts or recordings to the program, then checks the final state, screen rows and
// tones in the RunResult. Expected amounts are mostly worked out from the prices in that state,
// through price(), instead of being written down. Where a test needs a certain kind of price,
// Readings supplies clock readings that give it. Item numbers count from 1, but the price and
// holding lists from 0.
constexpr int kMescaline = 2;
constexpr int kGuns = 16;

float price(const RunResult& run, int number) {
    return float(run.state()["prices"][itemIndex(number)].number());
}

class TradingScenario : public ::testing::Test {
  protected:
    GameFolder folder;
};

TEST_F(TradingScenario, EachMarketListsTheDrawnPricesAtColumn34) {
    struct Case {
        std::string key;
        int firstItem, lastItem, firstRow;
    };
    const Case cases[] = {{"d", 1, 5, 9}, {"c", 6, 10, 10}, {"b", 11, 14, 10}, {"o", 15, 18, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const RunResult run = runScript(folder, kFirstGame + c.key);
        ASSERT_EQ(run.exit(), "keys-exhausted");
        for (int number = c.firstItem; number <= c.lastItem; ++number) {
            // The closing space ends the number, so a price of 12 cannot match 123 on the screen.
            // Items stand two rows apart: item 3 of the first market is on row 9 + 2 * 2 = 13.
            // substr counts from 0, so 33 is column 34.
            const std::string shown = "$ " + std::to_string(int(price(run, number))) + " ";
            EXPECT_EQ(run.row(c.firstRow + 2 * (number - c.firstItem)).substr(33, shown.size()),
                      shown);
        }
    }
}

TEST_F(TradingScenario, BuyingAndSellingShowsInTheInventoryAndLeavesTheDealerFileAlone) {
    runScript(folder, kFirstGame);
    const std::string dealers = folder.read("dealers.dat");

    // Buy 3 Pot, sell 1, leave, look at the inventory.
    const RunResult run = runScript(folder, kFirstGame + "dbp3\\rsp1\\rqi");
    ASSERT_EQ(run.exit(), "keys-exhausted");
    // Three bought and one sold at the same price leave two paid for: at 20 dollars, 100 - 60 + 20
    // = 60.
    const int money = 100 - 2 * int(price(run, 1));
    EXPECT_EQ(run.state()["money"].number(), money);
    EXPECT_EQ(run.state()["holdings"][0].number(), 2);
    // The state keeps the last quantity typed, the sale's 1, not the 2 still held.
    EXPECT_EQ(run.state()["quantity"].number(), 1);
    EXPECT_EQ(run.row(1), paddedRow("               You have:"));
    EXPECT_EQ(run.row(3), paddedRow(" 2 Oz of Pot          You have  20"));
    EXPECT_EQ(run.row(4), paddedRow("                      Moves left"));
    EXPECT_EQ(run.row(5), paddedRow("You have  " + std::to_string(money) + " $"));
    // One market beep after each completed trade.
    ASSERT_EQ(run.dump["tones"].size(), 4u);
    // Each beep is two tones, so two trades make four entries; only the first pair has its values
    // checked.
    EXPECT_EQ(run.dump["tones"][0][0].number(), 5000);
    EXPECT_EQ(run.dump["tones"][1][0].number(), 10000);
    EXPECT_EQ(folder.read("dealers.dat"), dealers);

    const RunResult back = runScript(folder, kFirstGame + "dbp3\\rsp1\\rqix");
    EXPECT_EQ(back.state()["pictureName"].string(), "miami");
    EXPECT_EQ(back.state()["cityPicture"].string(), "miami");
}

TEST_F(TradingScenario, HalfAUnitRoundsTheNewMoneyToEven) {
    Readings oddMescaline;
    oddMescaline.rankCode().prices(
        [](const PriceList& p) { return std::fmod(p[kMescaline - 1], 2.0f) == 1; });
    const RunResult run =
        runReplay(folder, recordingOf(kFirstGame + "dbm.5\\r", oddMescaline.values()));
    const float mescaline = price(run, kMescaline);
    // With an even price, half a unit would cost whole dollars and no tie would be tested.
    ASSERT_EQ(std::fmod(mescaline, 2.0f), 1.0f) << "the readings must give an odd price";
    const double exact = 100 - 0.5 * mescaline;  // ends in .5
    // exact / 2 ends in .25 or .75, so std::round never meets a tie itself: a price of 35 gives
    // 82.5, then 41.25, 41 and 82, and 37 gives 81.5, then 40.75, 41 and 82.
    const double even = 2 * std::round(exact / 2);
    EXPECT_EQ(run.state()["money"].number(), even);
}

TEST_F(TradingScenario, TooDearAcidsAskAgainAndNothingOfThemCannotBeSold) {
    const RunResult dear = runScript(folder, kFirstGame + "dba1\\r");
    EXPECT_EQ(dear.row(21), paddedRow("Not enough money..."));

    const RunResult again = runScript(folder, kFirstGame + "dba1\\rx");
    EXPECT_EQ(again.row(21), paddedRow("You have 0  blue Acids"));
    EXPECT_EQ(again.row(22), paddedRow("You have 100 $"));
    EXPECT_EQ(again.row(23), "How many batch of 100 acids ya wanna buy");

    const RunResult none = runScript(folder, kFirstGame + "dsa2\\r");
    EXPECT_EQ(none.row(21), paddedRow("You dont have any acids..."));
    // The refused sale still leaves the typed quantity in the state.
    EXPECT_EQ(none.state()["quantity"].number(), 2);
    EXPECT_EQ(none.state()["money"].number(), 100);
}

TEST_F(TradingScenario, NegativeQuantitiesTradeAsTypedAndMoneyStopsAtItsLimit) {
    // Buying minus ten million guns twice pays far more than 32 bits can hold
    // when a gun costs 108 dollars or more.
    Readings dearGuns;
    // At 108 the two trades pay 2.16e9, past the limit of 2147483647; at 107 they would pay 2.14e9
    // and stay under it.
    dearGuns.rankCode().prices([](const PriceList& p) { return p[kGuns - 1] >= 108; });
    const RunResult run =
        runReplay(folder, recordingOf(kFirstGame + "obg-1e7\\rbg-1e7\\rqi", dearGuns.values()));
    EXPECT_EQ(run.state()["money"].number(), 2147483647);
    EXPECT_EQ(run.state()["holdings"][15].number(), -2e7);
    EXPECT_EQ(run.row(3), paddedRow("-2E+07 Guns           You have  20"));
    EXPECT_EQ(run.row(5), paddedRow("You have  2147483647 $"));
}

}  // namespace
}  // namespace contraband::test
