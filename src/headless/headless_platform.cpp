/*
 * Plays a run without real time: idle alone moves the virtual clock, and tones, frame moments and
 * the time of day are all reckoned from it. Keys are taken from the front of the script until it
 * is empty.
 */
#include "headless/headless_platform.h"

#include <algorithm>
#include <cmath>

namespace contraband {

HeadlessPlatform::HeadlessPlatform(std::vector<std::uint8_t> keys, double clockSeconds)
    : keys_(keys.begin(), keys.end()), clockSeconds_(clockSeconds) {}

void HeadlessPlatform::present(const Frame& frame) {
    if (!shown_.replace(frame)) return;
    presented_.push_back({virtualSeconds_, hasher_.hash(shown_)});
    if (keepFrames_) kept_.push_back(shown_);
}

std::optional<std::uint8_t> HeadlessPlatform::pollKeyByte() {
    if (keys_.empty()) return std::nullopt;
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

void HeadlessPlatform::startTone(double hertz, double seconds) {
    tones_.push_back({hertz, seconds});
    // Tones queue: 0.5 s and then 0.25 s started at 0 end at 0.75. After a silence the new tone
    // counts from now.
    tonesEndAt_ = std::max(tonesEndAt_, virtualSeconds_) + seconds;
}

double HeadlessPlatform::toneSecondsLeft() {
    return std::max(0.0, tonesEndAt_ - virtualSeconds_);
}

double HeadlessPlatform::timeOfDay() {
    // Wraps at midnight: a start at 86399 plus 2 seconds reads 1.
    return std::fmod(clockSeconds_ + virtualSeconds_, 86400.0);
}

void HeadlessPlatform::idle(double maxSeconds) {
    virtualSeconds_ += std::max(0.0, maxSeconds);
}

}  // namespace contraband
