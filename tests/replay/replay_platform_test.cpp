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
    r.backend->now = 110;  // the game was busy past the next key's moment
    r.platform->idle(0.3);
    EXPECT_EQ(r.backend->sleeps.back(), 0.3) << "a key already due does not cut a pause short";
    EXPECT_EQ(r.platform->pollKeyByte(), 'b');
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
