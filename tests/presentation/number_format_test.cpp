/*
 * Checks the text formatNumber gives for floats and for 32-bit whole numbers. The type of the
 * argument picks the rule: a float is rounded to seven significant digits and may get an exponent,
 * while an int32_t keeps all its digits. Either way the text begins with a blank or a minus sign.
 */
#include "presentation/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace contraband {
namespace {

struct RealCase {
    float value;
    const char* text;
};

// Seven digits decide the form. 9999999 still fits, while 10000000 needs eight and becomes 1E+07.
// On the small side .0000001 has seven decimals and stays plain, but .00000015 would need eight
// and becomes 1.5E-07. Negative zero prints without its sign.
TEST(NumberFormat, RealsUseSevenDigitsAndSwitchToExponentsAtTheEdges) {
    const RealCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.5f, " .5"},
        {0.05f, " .05"},
        {1.5f, " 1.5"},
        {-3.0f, "-3"},
        {100.0f, " 100"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.0000001f, " .0000001"},
        {0.00000015f, " 1.5E-07"},
        {123.45f, " 123.45"},
        {-1234.5f, "-1234.5"},
        // The rounding carries into a new leading digit.
        {99999999.0f, " 1E+08"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {1e20f, " 1E+20"},
        {-2.5e-12f, "-2.5E-12"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    };
    for (const RealCase& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

// 1234566.5 is the telling case: rounding halves to even would leave 1234566, but the half has to
// go up to 1234567.
TEST(NumberFormat, ADroppedFiveRoundsUpAndTrailingZerosGo) {
    // Both are exact in single precision: the eighth digit is exactly 5.
    EXPECT_EQ(formatNumber(1234566.5f), " 1234567");
    EXPECT_EQ(formatNumber(16777215.0f), " 1.677722E+07");
    // 1.00000011920928955...: the digits after the seventh are dropped.
    EXPECT_EQ(formatNumber(1.0000001f), " 1");
}

TEST(NumberFormat, WholeNumbersKeepEveryDigit) {
    // The explicit type matters: as a float, 123456789 would come out as 1.234568E+08.
    EXPECT_EQ(formatNumber(std::int32_t{0}), " 0");
    EXPECT_EQ(formatNumber(std::int32_t{100}), " 100");
    EXPECT_EQ(formatNumber(std::int32_t{-3}), "-3");
    EXPECT_EQ(formatNumber(std::int32_t{123456789}), " 123456789");
    // The lowest value has no positive counterpart in 32 bits, so its digits cannot be had by
    // simply negating it.
    EXPECT_EQ(formatNumber(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(NumberFormat, ValuesBeyondTheRangeStillPrint) {
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity()), " INF");
    EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

}  // namespace
}  // namespace contraband
