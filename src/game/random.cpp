#include "game/random.h"

#include <cmath>
#include <cstring>

namespace contraband {

// The base is added after rounding down: adding it first can round a fraction
// just below 1 up to base + count, one past the top of the range.
int RandomSource::drawWhole(int count, int base) {
    return int(std::floor(randomFraction() * count)) + base;
}

ClockSeededRandom::ClockSeededRandom(std::function<double()> timeOfDay)
    : timeOfDay_(std::move(timeOfDay)) {}

void ClockSeededRandom::reseedRandom() {
    const double reading = timeOfDay_();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &reading, sizeof bits);
    // Fold the reading's 64 bits into the 32 that the clock owns.
    const std::uint64_t clockPart = (bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15ULL >> 32;
    state_ = (clockPart << 32) | (state_ & 0xFFFFFFFFULL);
}

double ClockSeededRandom::randomFraction() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Scramble the output so the low bits of the state do not show through.
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}

}  // namespace contraband
