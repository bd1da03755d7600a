#pragma once
// A platform whose clock moves only when the game idles, with keys a test
// presses by hand: what the recorder and the replayer see of a backend.

#include <deque>
#include <vector>

#include "platform/platform.h"

namespace contraband::test {

class FakePlatform final : public Platform {
  public:
    void present(const Frame&) override {}
    void showStatus(std::string_view) override {}
    std::optional<std::uint8_t> pollKeyByte() override {
        if (keys.empty()) return std::nullopt;
        const std::uint8_t key = keys.front();
        keys.pop_front();
        return key;
    }
    bool keysExhausted() const override { return exhausted; }
    bool closed() const override { return false; }
    void discardPendingKeys() override { keys.clear(); }
    void startTone(double, double) override {}
    double toneSecondsLeft() override { return 0; }
    double timeOfDay() override { return clock; }
    double monotonicSeconds() override { return now; }
    void idle(double maxSeconds) override {
        sleeps.push_back(maxSeconds);
        now += maxSeconds;
    }

    std::deque<std::uint8_t> keys;  // pressed, not yet taken
    bool exhausted = false;
    double clock = 50000;
    double now = 100;
    std::vector<double> sleeps;  // every idle, in order
};

}  // namespace contraband::test
