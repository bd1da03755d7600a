#include <string>

#include "event_fixture.h"
#include "events/event_screens.h"
#include "presentation/music.h"

namespace contraband::test {
namespace {

class Ruin : public EventFolder {};

struct RuinCase {
    const char* what;
    std::int32_t money;
    int item;  // catalogue number of the one holding set, 0 for none
    float holding;
    bool ruined;
};

TEST_F(Ruin, NeedsNoMoneyAndEveryHoldingExactlyZero) {
    const RuinCase cases[] = {
        {"nothing at all", 0, 0, 0, true},
        {"one unit of the last item", 0, 18, 1, false},
        {"a fraction of a unit", 0, 7, 0.25f, false},
        {"a negative holding", 0, 1, -1, false},
        {"one dollar", 1, 0, 0, false},
        {"debts", -5, 0, 0, false},
    };
    for (const RuinCase& c : cases) {
        SCOPED_TRACE(c.what);
        Session s("", {});
        s.g.state.money = c.money;
        if (c.item) s.g.state.holdings[std::size_t(c.item - 1)] = c.holding;
        const GameState before = s.g.state;
        const std::optional<Next> next = ruinCheck(s.g);
        EXPECT_EQ(next, c.ruined ? std::optional<Next>(Next{Screen::RuinedScreen}) : std::nullopt);
        EXPECT_EQ(s.g.state.money, before.money);
        EXPECT_EQ(s.g.state.holdings, before.holdings);
    }
}

// Runs the ruined screen until the key script is used up, which stops the slide
// at the step whose key reading found no key.
void slideUntilKeysRunOut(Session& s) {
    EXPECT_TRUE(s.runUntilKeysRunOut([&] { ruinedScreen(s.g); })) << "the ruined screen was left";
}

TEST_F(Ruin, SlideMovesFivePixelsAStepLeavingATrailInTheTopRow) {
    struct SlideCase {
        std::string keys;  // swallowed, one a step
        int position;      // where the picture stands when the keys run out
    };
    const SlideCase cases[] = {
        {"", 0},
        {"xyz", 15},
        {std::string("\0\x0d", 2), 5},  // a key without character code is no Enter
        {"\n", 5},                      // code 10, not Enter
        {std::string(64, 'q'), 320},
        {std::string(65, 'q'), 0},  // a pass ends one row lower, then starts again
    };
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(c.position);
        Session s(c.keys, {});
        slideUntilKeysRunOut(s);
        const auto& pixels = s.g.display.pixels;
        for (int k = 0; k < kScreenBytes; ++k) {
            const std::uint8_t expected = k < c.position ? patternByte(std::size_t(k % 5))
                                                         : patternByte(std::size_t(k - c.position));
            ASSERT_EQ(pixels[std::size_t(k)], expected) << "screen position " << k;
        }
        // The colour table is the picture's own: entry 1 from data bytes 3 to 5.
        EXPECT_EQ(s.g.display.colourTable[1].green, patternByte(7 + 4) & 63);
    }
}

TEST_F(Ruin, EachStepOfTheSlideLastsOneDisplayFrame) {
    Session still("", {});
    slideUntilKeysRunOut(still);
    Session sixtySteps(std::string(60, 'x'), {});
    slideUntilKeysRunOut(sixtySteps);
    EXPECT_NEAR(sixtySteps.platform.virtualSeconds() - still.platform.virtualSeconds(), 1.0, 1e-9);
}

// Enter already queued is read at the first step, after the tune and 10000 rounds.
TEST_F(Ruin, EnterPressedEarlyLeavesAfterTheTuneAndThePause) {
    Session s("\r", {});
    EXPECT_EQ(ruinedScreen(s.g), Next{Screen::MainMenu});
    double tuneSeconds = 0;
    for (const Tone& tone : s.platform.tones()) tuneSeconds += tone.seconds;
    EXPECT_GT(tuneSeconds, 0);
    EXPECT_NEAR(s.platform.virtualSeconds(), tuneSeconds + 10000 * kPauseRoundSeconds, 1e-9);
}

TEST_F(Ruin, EnterAfterASwallowedKeyLeavesForTheMainMenu) {
    Session s("x\r", {});
    s.g.state.money = 0;
    EXPECT_EQ(ruinedScreen(s.g), Next{Screen::MainMenu});
    EXPECT_EQ(s.g.state.key, "\r");
    EXPECT_EQ(s.g.state.pictureName, "ruined");
    ASSERT_TRUE(s.blackedOut());
    ASSERT_TRUE(s.screenEmpty());
}

}  // namespace
}  // namespace contraband::test
