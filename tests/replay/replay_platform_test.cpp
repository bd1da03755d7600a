// The replayer against a backend whose clock moves only when the game idles:
// the pace of a replay in the window, and what it gives back in place of the
// backend's keys and clock.

#include "replay/replay_platform.h"

#include <gtest/gtest.h>

#include "fake_platform.h"

namespace contraband::test {
namespace {

struct Replay {
    explicit Replay(Recording recording, Pace pace = Pace::AsRecorded) {
        auto fake = std::make_unique<FakePlatform>();
        backend = fake.get();
        platform = std::make_unique<ReplayPlatform>(std::move(fake), std::move(recording), pace);
    }
    FakePlatform* backend;
    std::unique_ptr<ReplayPlatform> platform;
};

TEST(ReplayPace, AKeyComesAtItsMomentAndAWaitWakesForIt) {
    // Moments count from the start of the replay, not of the backend's clock.
    Replay r({{{1.0, 'a'}, {4.0, 'b'}}, {}});
    EXPECT_EQ(r.platform->pollKeyByte(), std::nullopt) << "a key before its moment";
    r.platform->idle(10);
    EXPECT_EQ(r.backend->sleeps.back(), 1.0) << "the wait ends when the key is due";
    EXPECT_EQ(r.platform->pollKeyByte(), 'a');

    r.platform->idle(0.05);
    EXPECT_EQ(r.backend->sleeps.back(), 0.05) << "a shorter wait keeps its length";
    r.backend->now = 104.01;  // the game was busy past the next key's moment
    const std::size_t sleeps = r.backend->sleeps.size();
    r.platform->idle(0.3);
    EXPECT_EQ(r.backend->sleeps.size(), sleeps) << "the key that fell due meanwhile ends the wait";
    r.platform->idle(0.3);
    EXPECT_EQ(r.backend->sleeps.back(), 0.3) << "but only once: a pause keeps its length";
    EXPECT_EQ(r.platform->pollKeyByte(), 'b');
}

// Keys milliseconds apart, in a window whose drawing between a look at the
// keys and the wait takes longer than that: every key must end the wait it
// meets, or the replay stands still until the player presses a key.
TEST(ReplayPace, KeysMillisecondsApartNeverStallAWait) {
    Recording recording;
    for (int i = 0; i < 20; ++i) recording.keys.push_back({1 + 0.005 * i, std::uint8_t('a' + i)});
    Replay r(std::move(recording));
    double waited = 0;
    for (int i = 0; i < 20; ++i) {
        for (;;) {
            if (const auto key = r.platform->pollKeyByte()) {
                EXPECT_EQ(*key, 'a' + i);
                break;
            }
            r.backend->now += 0.016;  // drawing the frame
            const std::size_t before = r.backend->sleeps.size();
            r.platform->idle(3600);
            if (r.backend->sleeps.size() > before) waited += r.backend->sleeps.back();
            ASSERT_LT(waited, 2) << "key " << i << " stalled the wait";
        }
    }
}

// A replay held up (a slow machine, a stopped process) goes on at the pace of
// the recording from where it stands, instead of rushing to catch up.
TEST(ReplayPace, AfterAHoldUpTheKeysKeepTheirDistances) {
    Replay r({{{1.0, 'a'}, {2.0, 'b'}, {2.5, 'c'}}, {}});
    r.backend->now = 160;  // a minute late
    EXPECT_EQ(r.platform->pollKeyByte(), 'a');
    EXPECT_EQ(r.platform->pollKeyByte(), std::nullopt) << "the next key is a second off still";
    r.platform->idle(10);
    EXPECT_NEAR(r.backend->sleeps.back(), 1.0, 1e-9);
    EXPECT_EQ(r.platform->pollKeyByte(), 'b');
    r.backend->now += 0.05;  // a little late: no new pace
    r.platform->idle(10);
    EXPECT_NEAR(r.backend->sleeps.back(), 0.45, 1e-9);
    EXPECT_EQ(r.platform->pollKeyByte(), 'c');
}

TEST(ReplayPace, TheScanCodeOfAKeyWithoutCharacterFollowsItsZeroAtOnce) {
    Replay r({{{1.0, 0}, {1.2, 72}, {2.0, 0}, {2.0, 0}}, {}});
    r.backend->now = 101;
    EXPECT_EQ(r.platform->pollKeyByte(), 0);
    EXPECT_EQ(r.platform->pollKeyByte(), 72) << "a key without character code must not come apart";
    EXPECT_EQ(r.platform->pollKeyByte(), std::nullopt) << "the next key keeps its moment";
    r.backend->now = 102;
    EXPECT_EQ(r.platform->pollKeyByte(), 0);
    EXPECT_EQ(r.platform->pollKeyByte(), 0) << "a scan code of 0 closes the pair";
}

TEST(ReplayPace, ThePlayersKeysAreIgnoredUntilTheReplayEndsThenTheyTakeOver) {
    Replay r({{{1.0, 'a'}}, {}});
    r.backend->keys = {'x', 'y'};
    EXPECT_EQ(r.platform->pollKeyByte(), std::nullopt);
    EXPECT_TRUE(r.backend->keys.empty()) << "keys pressed during a replay are dropped";
    r.backend->now = 101;
    r.backend->keys = {'z'};
    EXPECT_EQ(r.platform->pollKeyByte(), 'a');
    EXPECT_FALSE(r.platform->keysExhausted());
    EXPECT_EQ(r.platform->pollKeyByte(), std::nullopt) << "the last replay key took the turn";
    r.backend->keys = {'k'};
    EXPECT_EQ(r.platform->pollKeyByte(), 'k');
}

TEST(ReplayAtOnce, KeysComeWithoutWaitingAndEndWithTheBackendsKeys) {
    Replay r({{{50.0, 'a'}, {60.0, 'b'}}, {}}, Pace::AtOnce);
    r.backend->exhausted = true;       // a used-up key script
    r.platform->discardPendingKeys();  // the game empties its queue: replay keys stay
    EXPECT_FALSE(r.platform->keysExhausted());
    EXPECT_EQ(r.platform->pollKeyByte(), 'a');
    r.platform->idle(2);
    EXPECT_EQ(r.backend->sleeps.back(), 2);
    EXPECT_EQ(r.platform->pollKeyByte(), 'b');
    EXPECT_TRUE(r.platform->keysExhausted());
}

TEST(ReplayClock, ReadingsComeInOrderThenTheBackendsClockAnswers) {
    Replay r({{}, {45000.5, 10}}, Pace::AtOnce);
    r.backend->clock = 777;
    EXPECT_EQ(r.platform->timeOfDay(), 45000.5);
    EXPECT_EQ(r.platform->timeOfDay(), 10);
    EXPECT_EQ(r.platform->timeOfDay(), 777);
    EXPECT_EQ(r.platform->monotonicSeconds(), 100) << "the monotonic clock is the backend's";
}

}  // namespace
}  // namespace contraband::test
