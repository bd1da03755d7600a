#pragma once
// The backend for scripted runs: keys from a script, no window, no audio, and a
// virtual clock that pauses and tones move forward instead of real time.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "headless/frame_log.h"
#include "platform/platform.h"
#include "platform/shown_frame.h"
#include "platform/tone.h"

namespace contraband {

class HeadlessPlatform final : public Platform {
  public:
    HeadlessPlatform(std::vector<std::uint8_t> keys, double clockSeconds);

    void present(const Frame& frame) override;
    void showStatus(std::string_view text) override { status_ = text; }
    std::optional<std::uint8_t> pollKeyByte() override;
    bool keysExhausted() const override { return keys_.empty(); }
    bool closed() const override { return false; }
    // Scripted keys were typed on purpose, ahead of time: they are never thrown away.
    void discardPendingKeys() override {}
    void startTone(double hertz, double seconds) override;
    double toneSecondsLeft() override;
    double timeOfDay() override;
    double monotonicSeconds() override { return virtualSeconds_; }
    void idle(double maxSeconds) override;

    // Every tone started in the run, in order.
    const std::vector<Tone>& tones() const { return tones_; }
    double virtualSeconds() const { return virtualSeconds_; }
    // Every change of the frame on show, in order: a frame presented again
    // unchanged adds nothing, as a window would not redraw for it.
    const std::vector<PresentedFrame>& presentedFrames() const { return presented_; }
    // The frame on show.
    const ShownFrame& shownFrame() const { return shown_; }
    // From now on keeps a copy of every changed frame as well, for a test that
    // looks at each step of a fade or a slide.
    void keepFrames() { keepFrames_ = true; }
    const std::vector<ShownFrame>& keptFrames() const { return kept_; }
    // The status line last given, as a window's title would show it.
    const std::string& status() const { return status_; }

  private:
    std::deque<std::uint8_t> keys_;
    double clockSeconds_;
    double virtualSeconds_ = 0;
    double tonesEndAt_ = 0;
    std::vector<Tone> tones_;
    std::string status_;
    ShownFrame shown_;
    FrameHasher hasher_;
    std::vector<PresentedFrame> presented_;
    bool keepFrames_ = false;
    std::vector<ShownFrame> kept_;
};

}  // namespace contraband
