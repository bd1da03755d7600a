/*
 * Mirrors the typed line byte by byte, so that turned() knows how many characters to erase before
 * it types the new number. turned() leaves the mirror alone: the keys it gives count only once
 * they come back through took().
 */
#include "platform/number_wheel.h"

#include <algorithm>

namespace contraband {
namespace {

constexpr std::uint8_t kBackspace = 8;
// More digits than this are not a quantity anyone turns a wheel for.
constexpr std::size_t kMostDigits = 9;

long long wholeNumber(const std::string& line) {
    if (line.empty() || line.size() > kMostDigits ||
        !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoll(line);
}

}  // namespace

void NumberWheel::startLine() {
    line_.clear();
    scanCodeNext_ = false;
}

void NumberWheel::took(std::uint8_t byte) {
    // Tested first, so that a scan code is never read as a character: 0 then 72 adds no "H".
    if (scanCodeNext_) {
        scanCodeNext_ = false;
    } else if (byte == 0) {
        scanCodeNext_ = true;
    } else if (byte == kBackspace) {
        if (!line_.empty()) line_.pop_back();
    } else if (byte >= 32 && byte <= 126) {
        line_ += static_cast<char>(byte);
    }
}

std::string NumberWheel::turned(int notches) const {
    // "12" turned by -20 gives two Backspaces and "0".
    const long long number = std::max(0LL, wholeNumber(line_) + notches);
    return std::string(line_.size(), static_cast<char>(kBackspace)) + std::to_string(number);
}

}  // namespace contraband
