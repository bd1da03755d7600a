// Drawing the eighteen prices.

#include "trading/prices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "item_names.h"
#include "support/game_rig.h"
#include "support/scripted_random.h"
#include "trading/catalogue.h"

namespace contraband {
namespace {

// The largest fraction below 1 at one chosen draw, 0 at every other: the top of
// one item's range, never one past it, and the bottom of all the others.
test::ScriptedRandom markedDraws(int markedDraw) {
    // Checks rollPrices first with scripted draws, which show which draw prices which item, and
    // then with the rig's own random source, which shows that the whole range is reached. The list
    // in item_names.h serves as the expected order of the draws.
    std::vector<double> draws(kItemCount, 0.0);
    draws[std::size_t(markedDraw - 1)] = std::nextafter(1.0, 0.0);
    return test::ScriptedRandom(draws, 0.0);
}

// Each pass raises a single draw and expects a single item at its top price. With draw 2 that is
// hashish, at 300 + 201 - 1 = 500, while the others stay at their base. The log must read one 's'
// followed by eighteen 'd's.
TEST(RollPrices, SeedsOnceThenDrawsInItsFixedOrder) {
    for (int draw = 1; draw <= kItemCount; ++draw) {
        test::ScriptedRandom random = markedDraws(draw);
        // The rig draws from `random` itself, whose log is read below, so `random` is declared
        // first and outlives it.
        test::GameRig table("", 36000.0, random);
        rollPrices(table.g);
        EXPECT_EQ(random.log, "s" + std::string(kItemCount, 'd'));
        for (const Item& item : kItemCatalogue) {
            const bool marked =
                item.inventoryName == test::kItemNamesInListOrder[std::size_t(draw - 1)];
            const int expected = marked ? item.priceBase + item.priceSpan - 1 : item.priceBase;
            EXPECT_EQ(table.g.state.prices[itemIndex(item.number)], expected)
                << "draw " << draw << ": " << item.inventoryName;
        }
    }
}

TEST(RollPrices, EveryPriceIsWholeAndEveryValueOfItsRangeOccurs) {
    test::GameRig rig("");
    Game& g = rig.g;
    // One counter for each price an item can have, indexed by price less priceBase.
    std::vector<std::vector<int>> seen(kItemCount);
    for (const Item& item : kItemCatalogue)
        seen[itemIndex(item.number)].assign(std::size_t(item.priceSpan), 0);
    // Under one unchanged clock reading every call must still draw afresh.
    for (int call = 0; call < 20000; ++call) {
        // The widest span is 226, so 20000 even draws give each of its values about 88 hits, and a
        // value left out by chance is very unlikely.
        rollPrices(g);
        for (const Item& item : kItemCatalogue) {
            const float price = g.state.prices[itemIndex(item.number)];
            ASSERT_EQ(price, std::floor(price)) << item.inventoryName;
            // These bounds must be assertions that end the test, since the price becomes an index
            // below: for base 5 and span 21, a price of 26 would fall just past the counters.
            ASSERT_GE(price, item.priceBase) << item.inventoryName;
            ASSERT_LT(price, item.priceBase + item.priceSpan) << item.inventoryName;
            ++seen[itemIndex(item.number)][std::size_t(int(price) - item.priceBase)];
        }
    }
    for (const Item& item : kItemCatalogue) {
        for (int offset = 0; offset < item.priceSpan; ++offset) {
            EXPECT_GT(seen[itemIndex(item.number)][std::size_t(offset)], 0)
                << item.inventoryName << " never cost " << item.priceBase + offset;
        }
    }
}

}  // namespace
}  // namespace contraband
