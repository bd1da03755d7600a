#pragma once
// The console's tones and pauses: the tone generator's queue, the tunes, and
// every wait measured in time. Each wait shows the frame first, then sleeps.

#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "presentation/music.h"
#include "presentation/text_console.h"

namespace contraband {

// Seconds of real time one round of `pause` lasts.
inline constexpr double kPauseRoundSeconds = 125e-6;
// One clock tick of the tone generator's durations.
inline constexpr double kTickSeconds = 1.0 / 18.2;

class Tones {
  public:
    Tones(TextConsole& text, Platform& platform);

    void sound(double hertz, double ticks);
    void playTune(std::string_view tune);
    void menuBeep();
    void marketBeep();
    void pause(long rounds);

    // Sleeps, showing the display, until every queued tone has ended.
    void waitForTones();
    // Sleeps, showing the display, for `seconds` of the platform's clock,
    // counted from the end of the timed wait just before, if there was one.
    void sleepFor(double seconds);
    // Sleeps, showing the display, until something happens (a key, the end of
    // the tones, a closed window) or `seconds` have passed. It is no timed
    // wait: the next one starts its own schedule.
    void idle(double seconds);

  private:
    TextConsole& text_;
    Platform& platform_;
    MusicState music_;
    // When the last of a run of timed waits ended; nothing after any other wait.
    std::optional<double> scheduleEnd_;
};

// The backends only report a closed window; the program is ended here, at the
// console's own waits.
void endIfClosed(const Platform& platform);

}  // namespace contraband
