// Drawing the eighteen prices.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/game.h"
#include "platform/headless_platform.h"
#include "trading/catalogue.h"
#include "trading/trading_screens.h"

namespace contraband {
namespace {

// Gives `high` at one chosen draw and 0 at every other, and logs the calls.
class MarkedDraws final : public RandomSource {
  public:
    explicit MarkedDraws(int markedDraw) : markedDraw_(markedDraw) {}
    void reseedRandom() override { log += 's'; }
    double randomFraction() override {
        log += 'd';
        return ++draws_ == markedDraw_ ? kHigh : 0.0;
    }
    static constexpr double kHigh = 0.9999999;  // just below 1
    std::string log;

  private:
    int markedDraw_;
    int draws_ = 0;
};

struct PriceTable {
    explicit PriceTable(RandomSource& random) : platform({}, 36000.0), g(platform, random) {}
    HeadlessPlatform platform;
    Game g;
};

TEST(RollPrices, SeedsOnceThenDrawsInItsFixedOrder) {
    const char* expectedOrder[] = {"Oz of Pot",
                                   "Oz of Hashish",
                                   "Half oz of Mescaline",
                                   "Grams of PCP",
                                   "Blue Acids",
                                   "Cartoons of Extra 'M'",
                                   "Cartoons of Delauriers",
                                   "Cartoons of Flyer's",
                                   "Cartoons of Margoro",
                                   "Cartoons of Canal",
                                   "x 24 Back Slash Beer",
                                   "x 24 Motton beer",
                                   "x 24 L'ostie d'Beer",
                                   "x 24 Wild Thing Beer",
                                   "Bottles of Vodka",
                                   "Guns",
                                   "Ammo packs",
                                   "False 100$ bills"};
    for (int draw = 1; draw <= kItemCount; ++draw) {
        MarkedDraws random(draw);
        PriceTable table(random);
        rollPrices(table.g);
        EXPECT_EQ(random.log, "s" + std::string(kItemCount, 'd'));
        for (const Item& item : kItemCatalogue) {
            const bool marked = item.inventoryName == expectedOrder[draw - 1];
            const int expected = marked ? item.priceBase + item.priceSpan - 1 : item.priceBase;
            EXPECT_EQ(table.g.state.prices[item.number - 1], expected)
                << "draw " << draw << ": " << item.inventoryName;
        }
    }
}

TEST(RollPrices, EveryPriceIsWholeAndEveryValueOfItsRangeOccurs) {
    HeadlessPlatform platform({}, 36000.0);
    ClockSeededRandom random([&] { return platform.timeOfDay(); });
    Game g(platform, random);
    std::vector<std::vector<int>> seen(kItemCount);
    for (const Item& item : kItemCatalogue) seen[item.number - 1].assign(item.priceSpan, 0);
    // Under one unchanged clock reading every call must still draw afresh.
    for (int call = 0; call < 20000; ++call) {
        rollPrices(g);
        for (const Item& item : kItemCatalogue) {
            const float price = g.state.prices[item.number - 1];
            ASSERT_EQ(price, std::floor(price)) << item.inventoryName;
            ASSERT_GE(price, item.priceBase) << item.inventoryName;
            ASSERT_LT(price, item.priceBase + item.priceSpan) << item.inventoryName;
            ++seen[item.number - 1][int(price) - item.priceBase];
        }
    }
    for (const Item& item : kItemCatalogue) {
        for (int offset = 0; offset < item.priceSpan; ++offset) {
            EXPECT_GT(seen[item.number - 1][offset], 0)
                << item.inventoryName << " never cost " << item.priceBase + offset;
        }
    }
}

}  // namespace
}  // namespace contraband
