#pragma once
// Plays a recorded game back: the game takes the recording's keys and
// time-of-day readings instead of the platform's. When the keys run out the
// platform's own keys take over (the keyboard, or a key script), and when the
// readings run out its clock answers.

#include <cstdint>
#include <memory>

#include "platform/platform_decorator.h"
#include "replay/recording.h"

namespace contraband {

enum class Pace {
    AtOnce,      // every key is there as soon as the game asks (scripted runs)
    AsRecorded,  // no key before its recorded moment (a player watching)
};

class ReplayPlatform final : public PlatformDecorator {
  public:
    ReplayPlatform(std::unique_ptr<Platform> inner, Recording recording, Pace pace);

    std::optional<std::uint8_t> pollKeyByte() override;
    bool keysExhausted() const override;
    // Only keys of the platform underneath are dropped: the recording holds
    // keys the game took, so none of them was ever thrown away.
    void discardPendingKeys() override { inner().discardPendingKeys(); }
    double timeOfDay() override;
    void idle(double maxSeconds) override;

  private:
    bool replaying() const { return nextKey_ < recording_.keys.size(); }
    double secondsUntilNextKey();
    // The next key is due: the wait it falls due in ends, or the next one.
    bool wakesForNextKey();

    std::unique_ptr<Platform> owned_;  // the platform underneath
    Recording recording_;
    Pace pace_;
    double start_;
    std::size_t nextKey_ = 0;
    std::size_t nextReading_ = 0;
    bool scanCodeNext_ = false;  // the last key given was the 0 of a key without character code
    std::size_t wokenFor_ = SIZE_MAX;  // the key whose falling due last ended a wait
};

}  // namespace contraband
