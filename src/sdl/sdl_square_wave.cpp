#include "sdl/sdl_square_wave.h"

#include <cmath>
#include <numbers>

namespace contraband {
namespace {

// Harmonics are kept a little below half the sample rate, where the
// interpolation between cycle samples would start to fold them back.
constexpr double kHighestFraction = 0.45;

std::vector<float> buildCycle(int harmonics) {
    std::vector<float> cycle(SquareWaves::kCycleSamples);
    for (int i = 0; i < SquareWaves::kCycleSamples; ++i) {
        const double angle = 2 * std::numbers::pi * i / SquareWaves::kCycleSamples;
        double sum = 0;
        for (int h = 0; h < harmonics; ++h) {
            const int k = 2 * h + 1;
            sum += std::sin(k * angle) / k;
        }
        cycle[std::size_t(i)] = static_cast<float>(4 / std::numbers::pi * sum);
    }
    return cycle;
}

}  // namespace

const float* SquareWaves::cycleFor(double hertz) {
    if (!(hertz > 0)) return nullptr;
    // Odd harmonics k with k * hertz below the limit: k = 1, 3, ..., 2 * count - 1.
    const double highest = kHighestFraction * sampleRate_ / hertz;
    const int count = static_cast<int>(std::floor((highest + 1) / 2));
    if (count < 1) return nullptr;
    auto [entry, added] = cycles_.try_emplace(count);
    if (added) entry->second = buildCycle(count);
    return entry->second.data();
}

float sampleAt(const float* cycle, double phase) {
    const double position = phase * SquareWaves::kCycleSamples;
    const int index = static_cast<int>(position);
    const auto fraction = static_cast<float>(position - index);
    const float next = cycle[(index + 1) % SquareWaves::kCycleSamples];
    return cycle[index] + (next - cycle[index]) * fraction;
}

}  // namespace contraband
