// A whole game as a player who cannot see the screen hears it: every screen's
// words, in order, from the title to the closing text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/spoken_words.h"
#include "support/key_scripts.h"
#include "support/readings.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// Copies the dump's "spoken" array in its own order, so index 0 is the first thing said in the
// run. The title and F1 tests count on those positions.
std::vector<std::string> spoken(const RunResult& run) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < run.dump["spoken"].size(); ++i)
        lines.push_back(run.dump["spoken"][i].string());
    return lines;
}

// The lines said from the last one that starts with `first` on.
std::vector<std::string> saidFrom(const RunResult& run, const std::string& first) {
    // A screen may be said several times in one run, so callers name the start of a line and get
    // its latest occurrence with all that followed it.
    const std::vector<std::string> lines = spoken(run);
    const auto start = std::find_if(lines.rbegin(), lines.rend(), [&](const std::string& line) {
        return line.starts_with(first);
    });
    // A phrase that was never said gives an empty list, so the caller's comparison fails and
    // prints the expected lines.
    if (start == lines.rend()) return {};
    // The base of a reverse iterator stands one past the element it refers to, so one step back is
    // needed to include the match. With lines A, B, C and a match on B, base() is at C, std::prev
    // gives B, and the result is B, C.
    return {std::prev(start.base()), lines.end()};
}

// Every run in these tests starts from the beginning with the same readings. A longer key script
// therefore repeats the shorter one and goes on from there, which lets a test take a price or a
// sum from one run and expect it in another.
class SpokenGame : public ::testing::Test {
  protected:
    SpokenGame() {
        // A raid on the first journey takes half the money; nineteen quiet
        // journeys follow, and the next one ends the game with a promotion.
        readings.rankCode().prices().journey(RaidOutcome::MoneyHalved);
        // With the raided journey this makes twenty, the number of moves a new game announces. The
        // next attempt to travel ends the game, so it needs no journey readings, only those of the
        // rank code below.
        for (int i = 0; i < 19; ++i) readings.journey(kNoRaid);
        readings.rankCode();
    }
    RunResult play(const std::string& keys) {
        // A test plays several times in one folder, and a new dealer is written to disk. Emptying
        // the file first makes SMITH a new dealer in every run.
        folder.write("dealers.dat", "");
        return runReplay(folder, recordingOf(keys, readings.values()));
    }

    GameFolder folder;
    Readings readings;
};

const std::string kCityKeys =
    "t, Travel. h, Help. i, Inventory. q, Quit. d, Drugs. c, Cigs. o, Others. b, Beer.";
const std::string kAnyKey = "Any key to continue.";

TEST_F(SpokenGame, TheTitleTheMenuAndTheLogin) {
    // With no keys the run stops on the title, so these two lines are the whole log.
    const RunResult title = play("");
    EXPECT_EQ(spoken(title), (std::vector<std::string>{"Contraband.", kAnyKey}));

    // In a key script \\b is the backspace and \\r is Enter. Letters are said as they are typed
    // and the erased one is named, while the question shows the name in capitals: Smith less its
    // last letter is SMIT.
    const RunResult login = play(kPastTheTitle + "sSmith\\b\\r");
    const std::vector<std::string> lines = spoken(login);
    // The lines below are read by index, so a shorter log has to end the test here. Indexes 0 and
    // 1 are the title's two lines.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Buy low, sell high!");
    EXPECT_TRUE(lines[4].starts_with("Main menu: ")) << lines[4];
    EXPECT_EQ(lines[5], "s, Start a game. a, About. b, Best dealer. q, Quit.");
    EXPECT_EQ(
        saidFrom(login, "Enter Your"),
        (std::vector<std::string>{"Enter Your dealer's name ->", "Type, then Enter.", "S", "m", "i",
                                  "t", "h", "removed h", "Dealer not Found...", "Dou you want SMIT",
                                  "to be a new dealer? (y/n)", "y, Yes. n, No."}));
}

TEST_F(SpokenGame, TheCityWithItsKeysAMarketWithItsPricesAndTrades) {
    const RunResult city = play(kFirstGame);
    EXPECT_EQ(
        saidFrom(city, "Adding"),
        (std::vector<std::string>{"Adding SMITH to disk...",
                                  "Miami: a striped sun going down into the sea, pastel "
                                  "hotels on the shore, palm trees over the beach.",
                                  "In Miami, with 100 dollars and 20 moves left.", kCityKeys}));

    // Each item of the list with its price, as one line.
    const RunResult market = play(kFirstGame + "d");
    // The expected lines are built from the prices in the run's own state, so the test holds no
    // fixed figures. The names must stand in the order of the state's price array.
    std::vector<std::string> prices{"The drugs market."};
    const char* const names[] = {"Pot", "Mescaline", "Acids", "Hash", "PCP"};
    for (std::size_t item = 0; item < 5; ++item)
        prices.push_back(std::string(names[item]) + ", " +
                         dollars(std::int32_t(market.state()["prices"][item].number())) + ".");
    prices.push_back("b, Buy. s, Sell. q, Leave.");
    EXPECT_EQ(saidFrom(market, "The drugs market"), prices);

    // Every trade says what it did; the keys said once on the market are not said again.
    const auto pot = std::int32_t(market.state()["prices"][0].number());
    // The keys open the drugs market, choose to buy, pick Pot and give the quantity. The price is
    // the one read from `market`: at 7 dollars, 2 oz cost 14 and leave 86. Two oz must cost no
    // more than the 100 dollars of a new game.
    const RunResult bought = play(kFirstGame + "dbp2\\r");
    EXPECT_EQ(
        saidFrom(bought, "Which item"),
        (std::vector<std::string>{
            "Which item ya wanna buy?", "p, Pot. m, Mescaline. a, Acids. h, Hash. c, PCP.",
            "You have 0 Oz of Pot", "You have 100 dollars", "How many oz's ya wanna buy?",
            "Type a number, then Enter.", "2",
            "Bought 2 Pot for " + dollars(2 * pot) + ". " + dollars(100 - 2 * pot) + " left."}));
    // Checks the goods held as well, since the words alone would not show that the trade took
    // place.
    EXPECT_EQ(bought.state()["holdings"][0].number(), 2);
    const RunResult sold = play(kFirstGame + "dbp2\\rsp1\\r");
    // The search from the end finds the sale's question, not the purchase's. Selling one of the
    // two oz at the same price leaves 100 - 2 * pot + pot, which is 100 - pot.
    EXPECT_EQ(saidFrom(sold, "Which item"),
              (std::vector<std::string>{
                  "Which item ya wanna sell?", "You have 2 Oz of Pot",
                  "You have " + dollars(100 - 2 * pot), "How many oz's ya wanna sell?", "1",
                  "Sold 1 Pot for " + dollars(pot) + ". " + dollars(100 - pot) + " now."}));

    // A hundred oz cost more than 100 dollars: the message, how to leave the
    // question, then the question again; Enter alone leaves it.
    const RunResult tooMuch = play(kFirstGame + "dbp100\\rx\\r");
    // The x answers the "any key" after the message, and the last Enter gives an empty quantity.
    // The money is still 100, so the refused purchase took nothing.
    EXPECT_EQ(saidFrom(tooMuch, "Not enough"),
              (std::vector<std::string>{
                  "Not enough money...",
                  "The question comes again: Enter alone buys nothing and leaves it.", kAnyKey,
                  "You have 0 Oz of Pot", "You have 100 dollars", "How many oz's ya wanna buy?",
                  "Bought nothing. 100 dollars left."}));

    // Each good with how much is held, the money, and the moves left as one line.
    const RunResult inventory = play(kFirstGame + "dbp2\\rqi");
    // The colon matters: other lines also begin with "You have", and only the heading has it. The
    // count is still 20 because trading uses no move.
    EXPECT_EQ(
        saidFrom(inventory, "You have:"),
        (std::vector<std::string>{"You have:", "2 Oz of Pot", "You have " + dollars(100 - 2 * pot),
                                  "You have 20 Moves left", kAnyKey}));
}

TEST_F(SpokenGame, TravelARaidTheEndOfTheGameAndTheBestDealer) {
    // One Pot is bought before leaving, so the raid has less than 100 dollars to halve.
    const std::string shopped = kFirstGame + "dbp1\\rq";
    const RunResult travel = play(shopped + "t");
    EXPECT_EQ(saidFrom(travel, "Travel to"),
              (std::vector<std::string>{"Travel to another city, or any other key to stay.",
                                        "You are in Miami.",
                                        "a, Miami. b, Tokyo. c, New York. d, Montreal."}));

    // The raid says what it leaves, the new city where the game stands.
    const RunResult tokyo = play(shopped + "tbx");
    // The sum left by the raid depends on the price of Pot, so it is read from the run that goes
    // one key further, past the raid's screen, and expected in both places.
    const auto money = std::int32_t(tokyo.state()["money"].number());
    const RunResult raid = play(shopped + "tb");
    EXPECT_EQ(
        saidFrom(raid, "Busted!"),
        (std::vector<std::string>{"Busted! A police car with its lights going in front of "
                                  "your building, behind police tape.",
                                  "The authorities are dishonest", "They Took Half of your money",
                                  "You have " + dollars(money) + " left.", kAnyKey}));
    EXPECT_EQ(saidFrom(tokyo, "In Tokyo"),
              (std::vector<std::string>{"In Tokyo, with " + dollars(money) + " and 19 moves left.",
                                        kCityKeys}));

    std::string journeys = shopped + "tbx";
    // The raid's journey ended in Tokyo, so even turns go to Miami and odd ones to Tokyo, never to
    // the city the dealer is in. The last turn, i = 18, ends in Miami, which leaves Tokyo free for
    // the attempt past the limit.
    for (int i = 0; i < 19; ++i) journeys += i % 2 ? "tb" : "ta";
    const RunResult over = play(journeys + "tb");
    EXPECT_EQ(saidFrom(over, "You have made"),
              (std::vector<std::string>{
                  "You have made the maximum number", "of moves for this game...",
                  "You end the game with " + dollars(money) + ", promoted to Expert.", kAnyKey}));
    const RunResult best = play(journeys + "tbxb");
    // The raid left less than 100 dollars: the richest record is SMITH's first.
    ASSERT_LT(best.state()["money"].number(), 100);
    // The rank is the one of the record written at login, with its 100 dollars, not the Expert's.
    // The assertion above makes sure that this record is the richer one.
    EXPECT_EQ(saidFrom(best, "The best dealer"),
              (std::vector<std::string>{"The best dealer, under a trophy:", "SMITH", "Rank: Dealer",
                                        "With", "100 dollars", kAnyKey}));

    // After the end of the game, x returns to the main menu, b and x show and leave the best
    // dealer, q asks for the closing picture and x leaves it.
    const RunResult closing = play(journeys + "tbxbxqx");
    EXPECT_EQ(closing.exit(), "quit");
    const std::vector<std::string> end = saidFrom(closing, "Thanks for playing");
    ASSERT_FALSE(end.empty());
    EXPECT_NE(std::find(end.begin(), end.end(), "Stay out of trouble!"), end.end())
        << "the closing text screen is said too";
    EXPECT_NE(std::find(end.begin(), end.end(), "Contraband"), end.end())
        << "its title as the word, not letter by letter";
}

TEST_F(SpokenGame, F1SaysTheScreenAndItsKeysAgainWhereverItIsPressed) {
    const RunResult market = play(kFirstGame + "d\\x00\\x3B");
    const std::vector<std::string> lines = spoken(market);
    // One telling of the market is seven lines: its name, five prices and its keys. Two tellings
    // make the fourteen taken from the end of the log.
    ASSERT_GE(lines.size(), 14u);
    const std::vector<std::string> twice(lines.end() - 14, lines.end());
    EXPECT_TRUE(twice[0].starts_with("The drugs market")) << twice[0];
    EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + 7, twice.begin() + 7))
        << "the market, its five prices and its keys, twice";
    // The market is still the current screen, so F1 did not leave it.
    EXPECT_EQ(market.state()["pictureName"].string(), "drugs");
    EXPECT_EQ(market.dump["tones"].size(), 0u) << "F1 is no market key: no refusal beep";
}

}  // namespace
}  // namespace contraband::test
