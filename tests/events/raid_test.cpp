/*
 * Runs raids with scripted random numbers and keys, then checks the returned screen, the money and
 * goods left, and the tones, picture and display. A raid needs two draws, one that decides whether
 * it comes and one that picks its outcome, and it then waits for a key. The scripted sessions
 * therefore hold two draws for each raid and a key for its verdict. The last test uses the game's
 * own generator instead and counts raids and outcomes over many arrivals.
 */
#include "events/raid.h"

#include <array>
#include <cmath>

#include "event_fixture.h"
#include "events/event_screens.h"
#include "presentation/music.h"

namespace contraband::test {
namespace {

class Raid : public EventFolder {};

// The draws that give a raid with the outcome: a roll of 1, then the outcome.
std::vector<double> raidDraws(RaidOutcome outcome) {
    // The second draw is the middle of the outcome's fifth of the range, so rounding can't tip it
    // into a neighbour: outcome 1 gives 0.1, outcome 3 gives 0.5 and outcome 5 gives 0.9.
    return {0.0, (int(outcome) - 0.5) / kRaidOutcomes};
}

TEST_F(Raid, OnlyARollOfOneRaids) {
    // The limit is one eighth: 0.1249 times 8 is 0.9992, still a roll of 1, while 0.125 times 8 is
    // exactly 1 and makes a roll of 2.
    for (const double roll : {0.0, 0.1249, 0.125, 0.99}) {
        SCOPED_TRACE(roll);
        Session s("x", {roll, 0.1});
        s.g.state.money = 100;
        s.g.display.pixels.fill(3);
        s.g.display.colourTable.fill(Rgb{1, 2, 3});
        const std::optional<Next> next = raidEvent(s.g);
        EXPECT_EQ(next, std::nullopt);
        // One reseeding serves both draws, so the count is the same with and without a raid.
        EXPECT_EQ(s.random.reseeds, 1);
        const bool raided = roll < 0.125;
        // An arrival without a raid must leave no trace: no tone, and the marker pixels, colours
        // and empty picture name as they were.
        EXPECT_EQ(s.silent(), !raided);
        EXPECT_EQ(s.g.display.pixels[0] == 3, !raided);
        EXPECT_EQ(s.g.display.colourTable[0] == (Rgb{1, 2, 3}), !raided);
        EXPECT_EQ(s.g.state.pictureName, raided ? "fuck" : "");
    }
}

struct OutcomeCase {
    const char* what;
    RaidOutcome outcome;
    std::int32_t money;
    std::array<float, 3> held;  // items 1, 9 and 18
    std::int32_t moneyAfter;
    std::array<float, 3> heldAfter;
    // True when the raid itself must send the dealer to the ruined screen.
    bool ruined;
};

TEST_F(Raid, EachOutcomeTakesItsShare) {
    using enum RaidOutcome;
    // Halves round towards minus infinity, not towards zero: 5 units leave 2, -3 leave -2, and a
    // debt of 99 becomes 50. When all is taken, money and goods stay in the state and only the
    // returned screen tells of the ruin.
    const OutcomeCase cases[] = {
        {"stock taken", StockTaken, 40, {3, 0.5f, 7}, 40, {0, 0, 0}, false},
        {"stock taken from a dealer with no money: ruin waits for the city screen",
         StockTaken,
         0,
         {3, 0, 0},
         0,
         {0, 0, 0},
         false},
        {"honest authorities take all even from a rich dealer",
         AllTaken,
         5000,
         {7, 1, 2},
         5000,
         {7, 1, 2},
         true},
        {"money taken, goods kept", MoneyTaken, 250, {0, 1, 0}, 0, {0, 1, 0}, false},
        {"money taken from a dealer with no goods", MoneyTaken, 250, {0, 0, 0}, 0, {0, 0, 0}, true},
        {"stock halved", StockHalved, 0, {1, 5, 3}, 0, {0, 2, 1}, false},
        {"stock halved to nothing", StockHalved, 0, {1, 1, 0.5f}, 0, {0, 0, 0}, true},
        {"stock halved, negative holding rounds down",
         StockHalved,
         10,
         {-3, 0, 9},
         10,
         {-2, 0, 4},
         false},
        {"money halved", MoneyHalved, 99, {0, 0, 0}, 49, {0, 0, 0}, false},
        {"odd money loses the half dollar", MoneyHalved, 101, {0, 0, 0}, 50, {0, 0, 0}, false},
        {"one dollar halved to ruin", MoneyHalved, 1, {0, 0, 0}, 0, {0, 0, 0}, true},
        {"debts halved round down", MoneyHalved, -99, {0, 0, 0}, -50, {0, 0, 0}, false},
    };
    // Catalogue numbers start at 1, so itemIndex must turn them into positions in the holdings.
    constexpr std::array<int, 3> kItems{1, 9, 18};
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Session s("x", raidDraws(c.outcome));
        GameState& state = s.g.state;
        state.money = c.money;
        for (std::size_t i = 0; i < 3; ++i) state.holdings[itemIndex(kItems[i])] = c.held[i];

        const std::optional<Next> next = raidEvent(s.g);

        EXPECT_EQ(next, c.ruined ? std::optional<Next>(Next{Screen::RuinedScreen}) : std::nullopt);
        EXPECT_EQ(state.money, c.moneyAfter);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(state.holdings[itemIndex(kItems[i])], c.heldAfter[i]);
        // These hold for every outcome, whether the raid returns to the city or leads to ruin.
        ASSERT_TRUE(s.blackedOut());
        EXPECT_TRUE(s.g.display.textWindow == kDialogWindow);
        EXPECT_EQ(s.g.display.textColour, 15);
        EXPECT_TRUE(s.platform.keysExhausted()) << "the verdict waits for a key";
    }
}

TEST_F(Raid, TuneKeepsTheOctaveLeftByTheRuinedScreen) {
    // One key for each wait: x ends the first raid, Enter leaves the ruined screen and y ends the
    // second raid.
    Session s("x\ry", raidDraws(RaidOutcome::StockTaken));
    raidEvent(s.g);
    ASSERT_FALSE(s.platform.tones().empty());
    EXPECT_EQ(s.platform.tones().front().hertz, noteHertz(4, 0));

    ruinedScreen(s.g);
    // The tones so far include those of the ruined screen, so their number is the index of the
    // second raid's first tone.
    const std::size_t raidTone = s.platform.tones().size();
    // The first raid has used up both scripted draws, so the second needs a fresh pair.
    s.random = ScriptedRandom(raidDraws(RaidOutcome::StockTaken));
    raidEvent(s.g);
    ASSERT_GT(s.platform.tones().size(), raidTone);
    EXPECT_EQ(s.platform.tones()[raidTone].hertz, noteHertz(0, 0));
}

// The raid picture comes only after the tune and a pause of 9000 rounds.
TEST_F(Raid, PictureWaitsForTheTuneAndThePause) {
    Session s("x", raidDraws(RaidOutcome::StockTaken));
    EXPECT_EQ(raidEvent(s.g), std::nullopt);
    double tuneSeconds = 0;
    for (const Tone& tone : s.platform.tones()) tuneSeconds += tone.seconds;
    EXPECT_GT(tuneSeconds, 0);
    // The sum leaves no room for other delays: waiting for the key and showing the picture add
    // nothing to the virtual clock.
    EXPECT_NEAR(s.platform.virtualSeconds(), tuneSeconds + 9000 * kPauseRoundSeconds, 1e-9);
    EXPECT_EQ(s.g.state.pictureName, "fuck");
}

// The game's own generator, seeded from many clock readings.
TEST_F(Raid, RaidsComeOneArrivalInEightAndOutcomesOneInFive) {
    constexpr int kArrivals = 16000;
    int raids = 0;
    std::array<int, kRaidOutcomes> outcomes{};
    for (int i = 0; i < kArrivals; ++i) {
        // The clock readings lie 5.4 seconds apart and together span one day.
        GameRig rig("x", i * (86400.0 / kArrivals));
        Game& g = rig.g;
        g.state.money = 1000;
        g.state.holdings.fill(4);
        const std::optional<Next> next = raidEvent(g);
        // Only a raid reads the key, so a key left over means that none came.
        if (!rig.platform.keysExhausted()) continue;
        ++raids;
        const GameState& s = g.state;
        // The outcome is read back from what is left of 1000 dollars and 4 units an item. With
        // both in hand, only the loss of everything can return a screen, so that is tested first;
        // 2 units left means halved stock.
        const RaidOutcome outcome = next                 ? RaidOutcome::AllTaken
                                    : s.holdings[0] == 0 ? RaidOutcome::StockTaken
                                    : s.money == 0       ? RaidOutcome::MoneyTaken
                                    : s.holdings[0] == 2 ? RaidOutcome::StockHalved
                                                         : RaidOutcome::MoneyHalved;
        ++outcomes[std::size_t(int(outcome) - 1)];
    }
    // Five standard deviations either way.
    EXPECT_NEAR(raids, kArrivals / 8.0, 5 * std::sqrt(kArrivals * (1 / 8.0) * (7 / 8.0)));
    // The expected share follows the raids that really came. With 2000 raids it is 400, give or
    // take about 89.
    for (int count : outcomes) EXPECT_NEAR(count, raids / 5.0, 5 * std::sqrt(raids * 0.2 * 0.8));
}

}  // namespace
}  // namespace contraband::test
