/*
 * Plays tones, tunes and pauses on a platform with a virtual clock and compares the time passed
 * with the lengths asked for. Starting a tone waits for the one before it, so the clock shows when
 * a tone began, while the platform's list shows which tones were started. Pauses are checked both
 * singly and in a row, the latter with frames that cost time themselves.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"
#include "platform/platform_decorator.h"

namespace contraband::test {
namespace {

TEST(ConsoleSound, EachToneWaitsForTheOneBeforeButNotForItself) {
    ConsoleRig rig;
    rig.console.tones.marketBeep();
    // A reference, so tones started later show up in it.
    const std::vector<Tone>& tones = rig.platform.tones();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].hertz, 5000);
    EXPECT_NEAR(tones[0].seconds, 0.1 / 18.2, 1e-12);
    EXPECT_EQ(tones[1].hertz, 10000);
    EXPECT_NEAR(tones[1].seconds, 0.5 / 18.2, 1e-12);
    // The second tone started once the first had ended, and is still sounding.
    EXPECT_NEAR(rig.platform.virtualSeconds(), 0.1 / 18.2, 1e-9);
    // 0.5 / 18.2 is about 0.027 seconds, and hardly any of it has passed.
    EXPECT_GT(rig.platform.toneSecondsLeft(), 0.02);

    rig.console.tones.menuBeep();
    EXPECT_EQ(tones.back().hertz, 3000);
    // The third tone had to wait for both market tones: 0.1 + 0.5 = 0.6 ticks.
    EXPECT_NEAR(rig.platform.virtualSeconds(), 0.6 / 18.2, 1e-9);
}

TEST(ConsoleSound, AToneOfNoLengthStartsNothing) {
    ConsoleRig rig;
    rig.console.tones.sound(440, 0);
    EXPECT_TRUE(rig.platform.tones().empty());
}

// A half note lasts 1 second and a whole note 2, so the three tunes take 1 + 2 + 1 = 4. Each note
// adds two entries to the list, the pitch being the first: entries 0, 2 and 4. The last tune names
// no octave and still sounds at 65 hertz, set by the tune before.
TEST(ConsoleSound, PlayTuneReturnsWhenTheTuneHasEndedAndKeepsItsOctave) {
    ConsoleRig rig;
    rig.console.tones.playTune("c2");
    EXPECT_NEAR(rig.platform.virtualSeconds(), 1.0, 1e-9);
    rig.console.tones.playTune("o0c1");
    rig.console.tones.playTune("c2");
    const std::vector<Tone>& tones = rig.platform.tones();
    ASSERT_EQ(tones.size(), 6u);
    EXPECT_EQ(tones[0].hertz, 1047);
    EXPECT_EQ(tones[2].hertz, 65);
    EXPECT_EQ(tones[4].hertz, 65);
    EXPECT_NEAR(rig.platform.virtualSeconds(), 4.0, 1e-9);
}

TEST(ConsolePause, RoundsAreMeasuredOnTheClock) {
    ConsoleRig rig;
    rig.console.tones.pause(4000);
    EXPECT_NEAR(rig.platform.virtualSeconds(), 4000 * kPauseRoundSeconds, 1e-9);
    rig.console.tones.pause(0);
    EXPECT_NEAR(rig.platform.virtualSeconds(), 4000 * kPauseRoundSeconds, 1e-9);
}

// A machine whose every shown frame costs time, as a window waiting for vsync does.
class SlowFrames final : public PlatformDecorator {
  public:
    explicit SlowFrames(Platform& inner, double secondsAFrame)
        : PlatformDecorator(inner), frameSeconds(secondsAFrame) {}
    void present(const Frame&) override { inner().idle(frameSeconds); }

    double frameSeconds;
};

TEST(ConsolePause, PausesInARowKeepTheirLengthWhenFramesAreSlowToShow) {
    HeadlessPlatform clock({}, 0);
    SlowFrames slow(clock, 0.02);
    Display display;
    Console console(display, slow);
    // The fade's 33 steps: each frame takes longer than a step.
    for (int step = 0; step < 33; ++step) console.tones.pause(110);
    // The slack is one frame for the whole row, not one for each pause: time overrun by one pause
    // is taken off the next ones.
    EXPECT_NEAR(clock.virtualSeconds(), 33 * 110 * kPauseRoundSeconds, 0.02 + 1e-9);

    // After any other wait, a pause counts from its own start again.
    slow.frameSeconds = 0;
    // The tone and its wait break the row of pauses. Time left over from before must not shorten
    // the next pause.
    console.tones.sound(3000, 0.1);
    console.tones.waitForTones();
    const double before = clock.virtualSeconds();
    console.tones.pause(110);
    EXPECT_NEAR(clock.virtualSeconds() - before, 110 * kPauseRoundSeconds, 1e-9);
}

}  // namespace
}  // namespace contraband::test
