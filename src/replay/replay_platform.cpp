#include "replay/replay_platform.h"

namespace contraband {

ReplayPlatform::ReplayPlatform(std::unique_ptr<Platform> inner, Recording recording, Pace pace)
    : PlatformDecorator(*inner),
      owned_(std::move(inner)),
      recording_(std::move(recording)),
      pace_(pace),
      start_(this->inner().monotonicSeconds()) {}

// The scan code after a 0 is never held back: the game reads the two bytes of
// such a key at once and would take them for two keys if they came apart.
double ReplayPlatform::secondsUntilNextKey() {
    if (pace_ == Pace::AtOnce || scanCodeNext_) return 0;
    return start_ + recording_.keys[nextKey_].moment - inner().monotonicSeconds();
}

std::optional<std::uint8_t> ReplayPlatform::pollKeyByte() {
    if (!replaying()) return inner().pollKeyByte();
    // The player's own keys wait no turn while the replay lasts; closing the
    // window is still seen, since discarding keys reads the window's events.
    inner().discardPendingKeys();
    if (secondsUntilNextKey() > 0) return std::nullopt;
    const std::uint8_t byte = recording_.keys[nextKey_++].byte;
    scanCodeNext_ = byte == 0 && !scanCodeNext_;
    return byte;
}

bool ReplayPlatform::keysExhausted() const {
    return !replaying() && inner().keysExhausted();
}

double ReplayPlatform::timeOfDay() {
    if (nextReading_ < recording_.readings.size()) return recording_.readings[nextReading_++];
    return inner().timeOfDay();
}

// Wakes when the next key falls due, as the keyboard wakes a wait when a key is
// pressed. A key already due does not cut the sleep short, so a pause lasts
// its whole length and nothing spins while the game is busy.
void ReplayPlatform::idle(double maxSeconds) {
    if (replaying()) {
        const double untilKey = secondsUntilNextKey();
        if (untilKey > 0 && untilKey < maxSeconds) maxSeconds = untilKey;
    }
    inner().idle(maxSeconds);
}

}  // namespace contraband
