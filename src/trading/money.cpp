/*
 * Adds a change to the money in double, rounds it, then clamps it before narrowing to 32 bits.
 */
#include "trading/money.h"

#include <cmath>
#include <limits>

namespace contraband {
namespace {

double roundHalfToEven(double value) {
    const double nearest = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) != 0.5) return nearest;
    // Only exact halves get here: 2.5 gives 2, 3.5 gives 4.
    return 2.0 * std::round(value / 2.0);
}

}  // namespace

std::int32_t settleMoney(std::int32_t money, double change) {
    const double total = roundHalfToEven(double(money) + change);
    // Not-a-number fails both limit tests below and would reach the cast.
    if (std::isnan(total)) return money;
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    if (total <= kLowest) return kLowest;
    if (total >= kHighest) return kHighest;
    return static_cast<std::int32_t>(total);
}

}  // namespace contraband
