#pragma once
// A platform that hands every call on to the one it wraps, which must outlive
// it; a wrapper overrides only the calls it is about (the recorder, the
// replayer, test doubles that slow a clock or watch the stack).

#include "platform/platform.h"

namespace contraband {

class PlatformDecorator : public Platform {
  public:
    explicit PlatformDecorator(Platform& inner) : inner_(inner) {}

    void present(const Frame& frame) override { inner_.present(frame); }
    void showStatus(std::string_view text) override { inner_.showStatus(text); }
    void declareKeys(const KeyWait& wait) override { inner_.declareKeys(wait); }
    std::optional<std::uint8_t> pollKeyByte() override { return inner_.pollKeyByte(); }
    bool keysExhausted() const override { return inner_.keysExhausted(); }
    bool closed() const override { return inner_.closed(); }
    void discardPendingKeys() override { inner_.discardPendingKeys(); }
    void startTone(double hertz, double seconds) override { inner_.startTone(hertz, seconds); }
    double toneSecondsLeft() override { return inner_.toneSecondsLeft(); }
    double timeOfDay() override { return inner_.timeOfDay(); }
    double monotonicSeconds() override { return inner_.monotonicSeconds(); }
    void idle(double maxSeconds) override { inner_.idle(maxSeconds); }

  protected:
    Platform& inner() const { return inner_; }

  private:
    Platform& inner_;
};

}  // namespace contraband
