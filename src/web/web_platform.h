#pragma once
// The backend for browsers: the page's canvas, its keys, tones through WebAudio
// and the dealer file in the browser's storage (the page's side is runtime.js).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/shown_frame.h"

namespace contraband {

class WebPlatform final : public Platform {
  public:
    // Brings back the dealer file kept by this browser (an empty one on the first
    // visit) and makes the game folder, which holds the data files, the working
    // directory.
    WebPlatform();

    void present(const Frame& frame) override;
    void showStatus(std::string_view status) override;
    // The page shows the wait's keys as buttons, opens the on-screen keyboard
    // for a typed line, and turns presses on the picture into keys.
    void declareKeys(const KeyWait& wait) override;
    std::optional<std::uint8_t> pollKeyByte() override;
    // A player can always press another key, and a page is never closed from
    // inside: closing the tab ends everything at once.
    bool keysExhausted() const override { return false; }
    bool closed() const override { return false; }
    void discardPendingKeys() override;
    void startTone(double hertz, double seconds) override;
    double toneSecondsLeft() override;
    double timeOfDay() override;
    double monotonicSeconds() override;
    void idle(double maxSeconds) override;

    // Hands the end of the program to the page, with the report of an error
    // stop (empty after the exit sequence), once the dealer file is stored.
    void ended(std::string_view report);

  private:
    void storeDealerFile();
    void sendPresses();

    ShownFrame shown_;
    std::vector<std::uint8_t> rgba_;
    KeyWait wait_;  // the keys of the wait on: a press on the picture sends one of them
};

}  // namespace contraband
