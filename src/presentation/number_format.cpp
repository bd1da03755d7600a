/*
 * Writes numbers as a sign character and digits, choosing between plain and exponent notation for
 * floats. A float is first reduced by roundedDigits to a whole number without trailing zeros and a
 * power of ten; formatNumber then picks the notation from the size of the two. Zero, infinity and
 * NaN are answered before that, as the digit code needs a finite, positive value.
 */
#include "presentation/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace contraband {
namespace {

constexpr int kSignificantDigits = 7;

// A positive value as whole digits d1..dn times ten to the power `exponent`,
// rounded to seven significant digits with a dropped 5 rounding up.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits roundedDigits(double magnitude) {
    // 120 places hold every digit of a single-precision value exactly, so the
    // rounding below looks at the true eighth digit.
    char text[160];
    std::snprintf(text, sizeof text, "%.120e", magnitude);
    // Joins the digit before the point to the 120 after it, leaving out the point itself.
    const std::string all = std::string(1, text[0]) + std::string(text + 2, text + 2 + 120);
    const int leadExponent = std::atoi(std::strchr(text, 'e') + 1);

    long kept = std::stol(all.substr(0, kSignificantDigits));
    // The printed exponent belongs to the first digit, so reading seven digits as a whole number
    // lowers it by six: 123.456 gives 1234560 and 2 - 6 = -4.
    int exponent = leadExponent - (kSignificantDigits - 1);
    if (all[kSignificantDigits] >= '5') ++kept;
    if (kept == 10'000'000) {
        kept /= 10;
        ++exponent;
    }
    // Ends because the value is not zero. 1234560 with exponent -4 becomes 123456 with -3.
    while (kept % 10 == 0) {
        kept /= 10;
        ++exponent;
    }
    return {std::to_string(kept), exponent};
}

std::string fixedNotation(const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    // Counts the digits left of the point: "123456" with -3 gives 3 and "123.456", while "5" with
    // -3 gives -2 and ".005".
    const int pointAt = exponent + n;
    if (pointAt <= 0) return "." + std::string(std::size_t(-pointAt), '0') + digits;
    if (pointAt >= n) return digits + std::string(std::size_t(pointAt - n), '0');
    return digits.substr(0, std::size_t(pointAt)) + "." + digits.substr(std::size_t(pointAt));
}

std::string scientificNotation(const std::string& digits, int exponent) {
    const int power = exponent + static_cast<int>(digits.size()) - 1;
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", power < 0 ? '-' : '+', std::abs(power));
    return text + tail;
}

}  // namespace

std::string formatNumber(std::int32_t value) {
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const std::int64_t wide = value;
    return (wide < 0 ? "-" : " ") + std::to_string(wide < 0 ? -wide : wide);
}

std::string formatNumber(float value) {
    if (std::isnan(value)) return " NAN";
    const std::string sign = value < 0 ? "-" : " ";
    if (std::isinf(value)) return sign + "INF";
    if (value == 0) return " 0";

    const Digits d = roundedDigits(std::fabs(static_cast<double>(value)));
    const int n = static_cast<int>(d.digits.size());
    // Plain notation needs a small exponent and at most seven places before the point: 1234567
    // stays as it is, but ten million is "1" with exponent 7, and 7 + 1 exceeds 7, so it becomes
    // "1E+07".
    const bool fixed = std::abs(d.exponent) <= 7 && d.exponent + n <= 7;
    return sign +
           (fixed ? fixedNotation(d.digits, d.exponent) : scientificNotation(d.digits, d.exponent));
}

}  // namespace contraband
