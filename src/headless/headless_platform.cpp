#include "headless/headless_platform.h"

#include <algorithm>
#include <cmath>

namespace contraband {

HeadlessPlatform::HeadlessPlatform(std::vector<std::uint8_t> keys, double clockSeconds)
    : keys_(keys.begin(), keys.end()), clockSeconds_(clockSeconds) {}

namespace {

// FNV-1a over the frame's size, pixels and colour table.
std::uint64_t frameHash(const ShownFrame& shown) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * 1099511628211ULL; };
    for (const int side : {shown.width(), shown.height()})
        for (int shift = 0; shift < 32; shift += 8) add(std::uint8_t(unsigned(side) >> shift));
    for (const std::uint8_t p : shown.pixels()) add(p);
    const Frame frame = shown.frame();
    for (int i = 0; i < ShownFrame::kPaletteBytes; ++i) add(frame.palette[i]);
    return hash;
}

}  // namespace

void HeadlessPlatform::present(const Frame& frame) {
    if (!shown_.replace(frame)) return;
    presented_.push_back({virtualSeconds_, frameHash(shown_)});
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
    tonesEndAt_ = std::max(tonesEndAt_, virtualSeconds_) + seconds;
}

double HeadlessPlatform::toneSecondsLeft() {
    return std::max(0.0, tonesEndAt_ - virtualSeconds_);
}

double HeadlessPlatform::timeOfDay() {
    return std::fmod(clockSeconds_ + virtualSeconds_, 86400.0);
}

void HeadlessPlatform::idle(double maxSeconds) {
    virtualSeconds_ += std::max(0.0, maxSeconds);
}

}  // namespace contraband
