#pragma once
// The one interface between the game and the machine it runs on. The game
// knows nothing of windows or audio devices; a backend knows nothing of screens.

#include <cstdint>
#include <optional>

namespace contraband {

// One picture to show: indexed pixels and a colour table of 6-bit components.
struct Frame {
    int width = 0;                          // 320 for the game, 640 for the closing text screen
    int height = 0;                         // 200
    const std::uint8_t* pixels = nullptr;   // width * height colour indices
    const std::uint8_t* palette = nullptr;  // 256 entries of red, green, blue, each 0..63
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Makes the frame the one on show. Backends redraw only when it changed.
    virtual void present(const Frame& frame) = 0;

    // The next byte of the key queue, if any. A key without a character code
    // arrives as 0 followed by its PC scan code.
    virtual std::optional<std::uint8_t> pollKeyByte() = 0;
    // True when no key can ever arrive again (a scripted run used up its keys).
    virtual bool keysExhausted() const = 0;
    // Drops keys that were pressed but not yet read.
    virtual void discardPendingKeys() = 0;

    // Queues a square-wave tone after every tone already queued; 0 Hz is silence.
    virtual void startTone(double hertz, double seconds) = 0;
    // How long until every queued tone has ended.
    virtual double toneSecondsLeft() = 0;

    // Seconds since midnight, for seeding the random generator.
    virtual double timeOfDay() = 0;
    // A clock that never goes back, in seconds.
    virtual double monotonicSeconds() = 0;
    // Sleeps until a key arrives, the tones end, or the time runs out.
    virtual void idle(double maxSeconds) = 0;
};

}  // namespace contraband
