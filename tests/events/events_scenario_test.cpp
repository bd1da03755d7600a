// Whole runs of the game: journeys, raids and ruin as the player sees them.
//
// A run that needs given draws replays its keys with time-of-day readings
// chosen for them (support/readings.h): a new dealer's rank code, the first
// prices, then each journey's prices and raid roll.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/key_scripts.h"
#include "support/readings.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// Then one oz of pot and two cartoons of Extra "M".
const std::string kShopped = kFirstGame + "dbp1\\rqcbe2\\rq";
// Places of the two goods in the lists of prices and holdings.
constexpr int kPot = 0;
constexpr int kExtra = 5;

// The spaces at both ends belong to the line as it is centred. Without them centredText would look
// in another column.
const std::string kHonestLine = " The authorities are Honest, so ";
const std::string kDishonestLine = " The authorities are dishonest ";

std::string repeat(const std::string& keys, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += keys;
    return out;
}

std::vector<float> numbers(const Json& array) {
    std::vector<float> out;
    // Narrowed to single precision, so whole price lists can be compared with ==.
    for (std::size_t i = 0; i < array.size(); ++i) out.push_back(float(array[i].number()));
    return out;
}

// The text on the row where a centred line of it begins, as far as the text goes.
std::string centredText(const RunResult& run, int row, const std::string& text) {
    // Columns count from 1 on a row of 40, and an odd length leans left: 24 characters start at
    // column 20 - 12 + 1 = 9, and 31 at floor(4.5) + 1 = 5. The text may be at most 40 long, or
    // the column falls below 1.
    const int column = int(std::floor(20 - double(text.size()) / 2.0)) + 1;
    return run.row(row).substr(std::size_t(column - 1), text.size());
}

// Runs scripts in one folder per test. Each play starts the game afresh from its first key, so a
// later moment is reached by replaying a longer script with the same clock or readings, and two
// such runs differ only by the added keys.
class EventScenario : public ::testing::Test {
  protected:
    std::vector<std::uint8_t> picture(const std::string& name) const {
        const std::string bytes = folder.read(name + ".000");
        // Skips the seven bytes that stand before the pixels in a picture file.
        return {bytes.begin() + 7, bytes.end()};
    }
    RunResult play(const std::string& keys, double clock) {
        // Emptied before the run, not after, so no dealer of an earlier run is met again and the
        // test can still read what this run saved.
        folder.write("dealers.dat", "");
        return runScript(folder, keys, clock);
    }
    RunResult play(const std::string& keys, const Readings& readings) {
        folder.write("dealers.dat", "");
        return runReplay(folder, recordingOf(keys, readings.values()));
    }

    GameFolder folder;
};

TEST_F(EventScenario, TravelPanelWithoutAJourneyLeavesTheCityAsItWas) {
    const RunResult before = play(kFirstGame, 36000);
    // The panel's letters are a for Miami, where the dealer already is, and b for Tokyo. The other
    // keys choose no journey either.
    for (const std::string key : {"a", "A", "e", "\\r", "\\x00\\x48"}) {
        SCOPED_TRACE(key);
        const RunResult after = play(kFirstGame + "t" + key, 36000);
        // All these runs share one clock value, so the prices drawn at the start agree and a
        // difference could come only from the added keys.
        EXPECT_TRUE(after.pixels == before.pixels);
        EXPECT_TRUE(after.palette == before.palette);
        EXPECT_EQ(numbers(after.state()["prices"]), numbers(before.state()["prices"]));
        EXPECT_EQ(after.state()["moves"].number(), 0);
        EXPECT_EQ(after.state()["city"].number(), 1);
        EXPECT_EQ(after.dump["tones"].size(), 0u);

        // A panel still open would swallow the t or take it as a choice. Exactly one move to city
        // 2 shows that it had closed.
        const RunResult next = play(kFirstGame + "t" + key + "tb", 36000);
        EXPECT_EQ(next.state()["moves"].number(), 1) << "the next key acts on the city screen";
        EXPECT_EQ(next.state()["city"].number(), 2);
    }
}

TEST_F(EventScenario, TwentyJourneysForARankADealerAndTheTwentyFirstEndsTheGame) {
    Readings noRaids;  // twenty journeys between Miami and Tokyo without a raid
    // The readings must follow the order in which the game draws: rank code, first prices, then
    // one entry for each journey.
    noRaids.rankCode().prices();
    for (int i = 0; i < 20; ++i) noRaids.journey(kNoRaid);
    const RunResult start = play(kFirstGame, noRaids);
    const RunResult tokyo = play(kFirstGame + "tb", noRaids);
    const RunResult backInMiami = play(kFirstGame + "tbta", noRaids);
    EXPECT_EQ(tokyo.state()["cityPicture"].string(), "tokyo");
    EXPECT_TRUE(tokyo.pixels == picture("tokyo"));
    EXPECT_TRUE(backInMiami.pixels == picture("miami"));
    EXPECT_NE(numbers(tokyo.state()["prices"]), numbers(start.state()["prices"]));
    EXPECT_NE(numbers(backInMiami.state()["prices"]), numbers(tokyo.state()["prices"]))
        << "a city seen before gets new prices";

    // Ten round trips make the twenty journeys and end in Miami.
    const std::string twenty = kFirstGame + repeat("tbta", 10);
    const RunResult last = play(twenty, noRaids);
    EXPECT_EQ(last.state()["moves"].number(), 20);
    EXPECT_EQ(last.state()["pictureName"].string(), "miami");
    EXPECT_EQ(last.dump["tones"].size(), 0u) << "no raid on the way";

    const RunResult over = play(twenty + "tb", noRaids);
    EXPECT_EQ(over.row(1).substr(0, 32), "You have made the maximum number");
    // The refused journey is still counted, although the city and its prices stay as they were.
    EXPECT_EQ(over.state()["moves"].number(), 21);
    EXPECT_EQ(over.state()["cityPicture"].string(), "miami") << "Tokyo is never shown";
    EXPECT_EQ(numbers(over.state()["prices"]), numbers(last.state()["prices"]));
    EXPECT_EQ(over.dump["tones"].size(), 0u) << "no raid on the journey past the limit";

    const RunResult saved = play(twenty + "tbx", noRaids);
    EXPECT_EQ(saved.state()["pictureName"].string(), "main");
    EXPECT_EQ(saved.state()["rankLetter"].string(), "b");
    const std::string file = folder.read("dealers.dat");
    EXPECT_EQ(file.substr(0, 8), "\"SMITH\",");
    // The newest dealer is on the first line. Cutting at the line feed leaves the carriage return,
    // so the last five characters are the comma, 100 and that return. He bought nothing, so the
    // 100 is his starting money.
    const std::string newest = file.substr(0, file.find('\n'));
    EXPECT_EQ(newest.substr(newest.size() - 5), ",100\r") << "saved with his money";
}

// One raid as the player meets it: the two lines of the verdict, then what the key after it does
// to the dealer. The authorities line is held by reference, so it must name one of the constants
// above.
struct RaidCase {
    RaidOutcome outcome;  // the first journey after shopping meets it
    const std::string& authorities;
    std::string message;
    bool ruined;
    // The money and holdings of pot and Extra "M" after the verdict's key, from those before.
    std::function<void(std::int32_t& money, float& pot, float& extra)> effect;
};

TEST_F(EventScenario, EachRaidOutcomeAsThePlayerSeesIt) {
    // Halving drops fractions: 1 oz of pot becomes 0, 2 cartoons become 1, and an odd dollar is
    // lost. When all is taken the effect is empty, because the numbers in the state stay as they
    // were while the ruin picture comes up.
    const std::vector<RaidCase> cases = {
        {RaidOutcome::StockTaken, kDishonestLine, "They took All your Stock", false,
         [](std::int32_t&, float& pot, float& extra) { pot = extra = 0; }},
        {RaidOutcome::AllTaken, kHonestLine, "They Took All You have", true,
         [](std::int32_t&, float&, float&) {}},
        {RaidOutcome::MoneyTaken, kDishonestLine, "They took all your money", false,
         [](std::int32_t& money, float&, float&) { money = 0; }},
        {RaidOutcome::StockHalved, kDishonestLine, "They took Half of your stocks", false,
         [](std::int32_t&, float& pot, float& extra) { pot = 0, extra = 1; }},
        {RaidOutcome::MoneyHalved, kDishonestLine, "They Took Half of your money", false,
         [](std::int32_t& money, float&, float&) { money = money / 2; }},
    };
    for (const RaidCase& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        Readings readings;
        readings.rankCode().prices().journey(c.outcome);
        // Shopping makes sounds of its own. Their number n is taken from a run without the
        // journey, so the raid's note is tone n and its rest tone n + 1.
        const std::size_t shoppingTones = play(kShopped, readings).dump["tones"].size();
        const RunResult verdict = play(kShopped + "tb", readings);
        EXPECT_EQ(verdict.state()["pictureName"].string(), "fuck");
        EXPECT_EQ(centredText(verdict, 17, c.authorities), c.authorities);
        EXPECT_EQ(centredText(verdict, 18, c.message), c.message);
        ASSERT_EQ(verdict.dump["tones"].size(), shoppingTones + 2) << "\"c2\": a note and its rest";
        EXPECT_EQ(verdict.dump["tones"][shoppingTones][0].number(), 1047);

        // At the verdict nothing has been taken yet, so this state still gives the amounts before
        // the raid. The expected result is worked out from it and compared with a run that has one
        // more key.
        std::int32_t money = std::int32_t(verdict.state()["money"].number());
        float pot = float(verdict.state()["holdings"][kPot].number());
        float extra = float(verdict.state()["holdings"][kExtra].number());
        ASSERT_EQ(pot, 1);
        ASSERT_EQ(extra, 2);
        c.effect(money, pot, extra);

        const RunResult after = play(kShopped + "tbx", readings);
        EXPECT_EQ(after.state()["money"].number(), money);
        EXPECT_EQ(after.state()["holdings"][kPot].number(), pot);
        EXPECT_EQ(after.state()["holdings"][kExtra].number(), extra);
        EXPECT_EQ(after.state()["pictureName"].string(), c.ruined ? "ruined" : "tokyo");
        if (!c.ruined) {
            EXPECT_TRUE(after.pixels == picture("tokyo"));
        }
    }
}

TEST_F(EventScenario, StockTakenFromABrokeDealerRuinsHimOnlyAtTheNextCityKey) {
    // Pot at 13 dollars, so 7.692307 oz leave the dealer with no money, and the
    // first journey meets the raid that takes the stock.
    Readings readings;
    readings.rankCode()
        .prices([](const PriceList& p) { return p[kPot] == 13; })
        .journey(RaidOutcome::StockTaken);
    // The dealer has 100 dollars, and 13 * 7.692307 = 99.999991, which the game charges as the
    // whole 100.
    const std::string broke = kFirstGame + "dbp7.692307\\rq";
    const RunResult bought = play(broke, readings);
    ASSERT_EQ(bought.state()["money"].number(), 0);

    // The x dismisses the verdict. With neither money nor stock left, the dealer still gets to see
    // Tokyo.
    const RunResult arrived = play(broke + "tbx", readings);
    EXPECT_EQ(centredText(play(broke + "tb", readings), 18, "They took All your Stock"),
              "They took All your Stock");
    EXPECT_EQ(arrived.state()["pictureName"].string(), "tokyo");
    EXPECT_TRUE(arrived.pixels == picture("tokyo"));
    EXPECT_EQ(arrived.state()["holdings"][kPot].number(), 0);

    // The h would open the help panel, but ruin is noticed at this key and takes its place.
    const RunResult help = play(broke + "tbxh", readings);
    EXPECT_EQ(help.state()["pictureName"].string(), "ruined") << "the key's own action is lost";
}

TEST_F(EventScenario, RuinSlidesUntilEnterAndSavesNothing) {
    // The first journey meets the raid that takes the money of a dealer who
    // holds nothing, which is ruin.
    Readings readings;
    readings.rankCode().prices().journey(RaidOutcome::MoneyTaken);
    // Run only for the dealer record written when a new game begins, to compare with the file
    // after the ruin.
    play(kFirstGame, readings);
    const std::string created = folder.read("dealers.dat");
    ASSERT_FALSE(created.empty());

    // The x leaves the verdict, and each of the three q moves the picture on by 5 pixels.
    const RunResult sliding = play(kFirstGame + "tbxqqq", readings);
    EXPECT_EQ(sliding.state()["pictureName"].string(), "ruined");
    EXPECT_EQ(sliding.state()["money"].number(), 0);
    const std::vector<std::uint8_t> ruined = picture("ruined");
    // Three keys swallowed: the picture stands 15 pixels on, the top row's start its trail.
    EXPECT_TRUE(std::equal(ruined.begin(), ruined.end() - 15, sliding.pixels.begin() + 15));
    // Each step leaves the first five pixels standing while it shifts the rest, so they repeat
    // along the trail: after three steps pixels 0, 5 and 10 all show the original pixel 0.
    for (std::size_t k = 0; k < 15; ++k) EXPECT_EQ(sliding.pixels[k], ruined[k % 5]);
    // Tones 0 and 1 are the raid's note and its rest, as no shopping came before. The 65 is a C
    // four octaves below that note: 1046.5 / 16 = 65.4.
    EXPECT_EQ(sliding.dump["tones"][2][0].number(), 65) << "the tune \"o0c1\"";
    // Between the frames of its slide, the screen waits for Enter alone.
    EXPECT_EQ(sliding.dump["wait"].string(), "keys");
    // The q keys moved the slide on, yet only the key that ends it is listed.
    ASSERT_EQ(sliding.dump["keys"].size(), 1u);
    EXPECT_EQ(sliding.dump["keys"][0]["key"].string(), "\r");
    EXPECT_EQ(sliding.dump["keys"][0]["label"].string(), "Enter");

    const RunResult left = play(kFirstGame + "tbxqqq\\r", readings);
    EXPECT_EQ(left.state()["pictureName"].string(), "main");
    EXPECT_TRUE(left.pixels == picture("main"));
    // This run emptied the file and created the dealer anew, so equal contents mean that ruin
    // added and changed nothing.
    EXPECT_EQ(folder.read("dealers.dat"), created);
}

}  // namespace
}  // namespace contraband::test
