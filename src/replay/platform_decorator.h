#pragma once
// A platform that hands every call on to the one it wraps; the recorder and the
// replayer change only the calls they are about.

#include <memory>

#include "platform/platform.h"

namespace contraband {

class PlatformDecorator : public Platform {
  public:
    explicit PlatformDecorator(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}

    void present(const Frame& frame) override { inner_->present(frame); }
    void showStatus(std::string_view text) override { inner_->showStatus(text); }
    void declareKeys(const KeyWait& wait) override { inner_->declareKeys(wait); }
    std::optional<std::uint8_t> pollKeyByte() override { return inner_->pollKeyByte(); }
    bool keysExhausted() const override { return inner_->keysExhausted(); }
    bool closed() const override { return inner_->closed(); }
    void discardPendingKeys() override { inner_->discardPendingKeys(); }
    void startTone(double hertz, double seconds) override { inner_->startTone(hertz, seconds); }
    double toneSecondsLeft() override { return inner_->toneSecondsLeft(); }
    double timeOfDay() override { return inner_->timeOfDay(); }
    double monotonicSeconds() override { return inner_->monotonicSeconds(); }
    void idle(double maxSeconds) override { inner_->idle(maxSeconds); }

  protected:
    Platform& inner() const { return *inner_; }

  private:
    std::unique_ptr<Platform> inner_;
};

}  // namespace contraband
