#include "replay/replay_platform.h"

namespace contraband {
namespace {

// A key the game takes later than this after its moment was held up (the game
// was busy, the machine slow, the process stopped): the keys after it keep
// their distance from it instead of rushing to catch up.
constexpr double kLatenessKept = 0.1;

}  // namespace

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
    const double untilKey = secondsUntilNextKey();
    if (untilKey > 0) return std::nullopt;
    if (-untilKey > kLatenessKept) start_ -= untilKey;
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

// A key falls due as a key is pressed on the keyboard: once. It ends the wait
// it falls due in, or the next wait when it fell due while the game was busy
// (drawing between a look at the keys and its wait, say). A key that has ended
// a wait does not cut later ones short, so a pause lasts its whole length and
// nothing spins while the game is busy.
bool ReplayPlatform::wakesForNextKey() {
    if (pace_ == Pace::AtOnce || !replaying() || wokenFor_ == nextKey_ || secondsUntilNextKey() > 0)
        return false;
    wokenFor_ = nextKey_;
    return true;
}

void ReplayPlatform::idle(double maxSeconds) {
    if (wakesForNextKey()) return;
    if (replaying()) {
        const double untilKey = secondsUntilNextKey();
        if (untilKey > 0 && untilKey < maxSeconds) maxSeconds = untilKey;
    }
    inner().idle(maxSeconds);
    wakesForNextKey();
}

}  // namespace contraband
