// Settling trades against the money and the holding, without the screens.

#include "trading/trade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "trading/money.h"

namespace contraband {
namespace {

// Runs rows of trades through buyItem and sellItem, and sums through settleMoney, then compares
// the money, holding and quantity left behind. Each trade starts from a fresh GameState, so no row
// depends on another. Comparisons are exact, floats included, because a tolerance would hide the
// rounding being tested.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Must be the item whose price and holding stateWith fills, both at index 0.
const Item& pot() {
    return kItemCatalogue[0];
}

GameState stateWith(std::int32_t money, float price, float holding, float quantity) {
    GameState state;
    state.money = money;
    state.prices[0] = price;
    state.holdings[0] = holding;
    state.quantity = quantity;
    return state;
}

// Rows are filled by position, so field order gives them their meaning. A refused trade repeats
// its starting money, holding and quantity, which shows that nothing was touched.
struct TradeCase {
    const char* what;
    std::int32_t money;
    float price;
    float holding;
    float quantity;
    bool done;
    std::int32_t moneyAfter;
    float holdingAfter;
    float quantityAfter;
};

// NOLINTNEXTLINE(readability-identifier-naming): GoogleTest finds a case's printer by this name
void PrintTo(const TradeCase& c, std::ostream* os) {
    *os << c.what;
}

class BuyTest : public testing::TestWithParam<TradeCase> {};

TEST_P(BuyTest, SettlesAgainstTheMoney) {
    const TradeCase& c = GetParam();
    GameState state = stateWith(c.money, c.price, c.holding, c.quantity);
    EXPECT_EQ(buyItem(state, pot()), c.done);
    EXPECT_EQ(state.money, c.moneyAfter);
    EXPECT_EQ(state.holdings[0], c.holdingAfter);
    EXPECT_EQ(state.quantity, c.quantityAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuyTest,
    testing::Values(
        TradeCase{"97.5 rounds to the even 98", 100, 5, 0, 0.5f, true, 98, 0.5f, 0.5f},
        TradeCase{"98.5 rounds to the even 98", 101, 5, 0, 0.5f, true, 98, 0.5f, 0.5f},
        TradeCase{"exactly all the money", 100, 20, 2, 5, true, 0, 7, 5},
        TradeCase{"a cent too much", 100, 20, 2, 5.0001f, false, 100, 2, 5.0001f},
        TradeCase{"nothing with no money", 0, 20, 0, 0, true, 0, 0, 0},
        TradeCase{"nothing with debts is still too dear", -1, 20, 0, 0, false, -1, 0, 0},
        TradeCase{"negative: holding falls, money rises", 10, 5, 1, -3, true, 25, -2, -3},
        TradeCase{"stops at the upper limit", kMost - 1, 5, 0, -1, true, kMost, -1, -1},
        TradeCase{"far past the upper limit", 0, 500, 0, -3e38f, true, kMost, -3e38f, -3e38f},
        TradeCase{"a holding past the range is infinite", 0, 5, -3e38f, -3e38f, true, kMost,
                  -kInfinity, -3e38f},
        TradeCase{"cost not rounded to single precision", 100, 5, 0, 0.1f, true, 99, 0.1f, 0.1f}));

class SellTest : public testing::TestWithParam<TradeCase> {};

TEST_P(SellTest, SettlesAgainstTheHolding) {
    const TradeCase& c = GetParam();
    GameState state = stateWith(c.money, c.price, c.holding, c.quantity);
    EXPECT_EQ(sellItem(state, pot()), c.done);
    EXPECT_EQ(state.money, c.moneyAfter);
    EXPECT_EQ(state.holdings[0], c.holdingAfter);
    EXPECT_EQ(state.quantity, c.quantityAfter);
}

// A quantity above the holding is cut to it, even below zero: 5 against -2 becomes -2, so the
// money falls by 10. With minus infinity held, subtracting would give NaN, so selling everything
// has to leave exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellTest,
    testing::Values(
        TradeCase{"102.5 rounds to the even 102", 100, 5, 1, 0.5f, true, 102, 0.5f, 0.5f},
        TradeCase{"more than held sells the holding", 100, 5, 3, 10, true, 115, 0, 3},
        TradeCase{"nothing held", 100, 5, 0, 4, false, 100, 0, 4},
        TradeCase{"fractional", 0, 8, 1.25f, 0.25f, true, 2, 1, 0.25f},
        TradeCase{"negative quantity buys back below zero", 10, 5, 2, -3, true, -5, 5, -3},
        TradeCase{"a negative holding is sold off", 100, 5, -2, 5, true, 90, 0, -2},
        TradeCase{"stops at the lower limit", kLeast + 10, 5, 1, -4, true, kLeast, 5, -4},
        TradeCase{"an infinite debt of goods is settled", 0, 5, -kInfinity, 1, true, kLeast, 0,
                  -kInfinity},
        TradeCase{"an infinite holding stays", 0, 5, kInfinity, 2, true, 10, kInfinity, 2}));

TEST(SettleMoney, RoundsHalvesToEvenAndStopsAtTheLimits) {
    struct Case {
        std::int32_t money;
        double change;
        std::int32_t expected;
    };
    // Near the limits the tie rule still holds: kLeast + 0.5 goes to kLeast, the even neighbour,
    // and kLeast + 1.5 to kLeast + 2. Sums such as 1e300 have no int32 value, so they must be
    // limited before conversion. A NaN change leaves the money alone.
    const Case cases[] = {
        {0, 2.5, 2},
        {0, 3.5, 4},
        {0, -2.5, -2},
        {0, 2.4999, 2},
        {0, 2.5001, 3},
        {7, -0.5, 6},
        {kMost, 0.5, kMost},
        {kMost, 1e300, kMost},
        {kLeast, -0.5, kLeast},
        {kLeast, -1e300, kLeast},
        {kLeast, 0.5, kLeast},
        {kLeast, 1.5, kLeast + 2},
        {5, -HUGE_VAL, kLeast},
        {5, HUGE_VAL, kMost},
        {5, std::nan(""), 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settleMoney(c.money, c.change), c.expected) << c.money << " + " << c.change;
    }
}

}  // namespace
}  // namespace contraband
