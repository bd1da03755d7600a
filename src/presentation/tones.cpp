#include "presentation/tones.h"

#include "presentation/program_end.h"

namespace contraband {
namespace {

// Timed waits that follow each other this closely keep to one schedule.
constexpr double kScheduleSlack = 0.1;
// Waits shorter than this are over; virtual clocks cannot step below it.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void endIfClosed(const Platform& platform) {
    if (platform.closed()) throw ProgramEnd{{Ending::Kind::WindowClosed, 0, {}}};
}

Tones::Tones(TextConsole& text, Platform& platform) : text_(text), platform_(platform) {}

void Tones::sound(double hertz, double ticks) {
    waitForTones();
    if (ticks <= 0) return;
    platform_.startTone(hertz, ticks * kTickSeconds);
}

void Tones::playTune(std::string_view tune) {
    for (const Tone& tone : tuneTones(tune, music_)) platform_.startTone(tone.hertz, tone.seconds);
    waitForTones();
}

void Tones::menuBeep() {
    sound(3000, 0.1);
}

void Tones::marketBeep() {
    sound(5000, 0.1);
    sound(10000, 0.5);
}

void Tones::pause(long rounds) {
    sleepFor(static_cast<double>(rounds) * kPauseRoundSeconds);
}

// Timed waits in a row (the steps of a fade or a slide) end on one schedule,
// each a fixed time after the one before, not after the drawing between them:
// a step that drawing made late is not shown, and the run keeps its length.
void Tones::sleepFor(double seconds) {
    const double now = platform_.monotonicSeconds();
    if (!scheduleEnd_ || now - *scheduleEnd_ > kScheduleSlack) scheduleEnd_ = now;
    const double end = *scheduleEnd_ + seconds;
    if (end - now > kTimeEpsilon) text_.present();
    for (double left = end - now; left > kTimeEpsilon; left = end - platform_.monotonicSeconds()) {
        platform_.idle(left);
        endIfClosed(platform_);
    }
    scheduleEnd_ = end;
}

void Tones::waitForTones() {
    for (double left = platform_.toneSecondsLeft(); left > kTimeEpsilon;
         left = platform_.toneSecondsLeft())
        idle(left);
}

void Tones::idle(double seconds) {
    text_.present();
    platform_.idle(seconds);
    endIfClosed(platform_);
    // Whatever waited here was no part of a run of timed waits.
    scheduleEnd_.reset();
}

}  // namespace contraband
