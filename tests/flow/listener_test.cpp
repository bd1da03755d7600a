// The proof that the game can be played by ear: a player that never sees the
// screen nor the game's state plays a whole game from the lines it hears (a
// run's "spoken" list), finding prices, buying low, selling high and
// travelling, until the end of the game promotes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "support/readings.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// A player by ear. After each run it hears the lines said since the keys it
// pressed last, remembers what they told, and answers the wait they end at
// with its next keys, as a player does at each screen; nothing once the game
// it played is over.
class Listener {
  public:
    std::optional<std::string> next(std::span<const std::string> heard) {
        for (const std::string& line : heard) learn(line);
        if (heard.empty()) return std::nullopt;
        const std::string& last = heard.back();
        if (over_) return last.starts_with("s, Start a game.") ? std::nullopt : answer(last);
        if (const std::optional<std::string> keys = answer(last)) return keys;
        return inMarket();
    }

    bool over() const { return over_; }
    const std::string& rank() const { return rank_; }
    int money() const { return money_; }
    int profitableSales() const { return profitableSales_; }
    int journeys() const { return journeys_; }

  private:
    struct Holding {
        std::string label;
        double price = 0;  // each
        int cost = 0;      // in all
    };
    // In the market: its keys said, a menu opened (its keys to be heard), a sale made.
    enum class Stage { None, Deciding, Selling, Buying, Sold };

    // The waits that one key answers, whatever happened before.
    std::optional<std::string> answer(const std::string& last) {
        if (last == "Any key to continue.") return "x";
        if (last.starts_with("s, Start a game.")) return "s";
        if (last == "Type, then Enter.") return "smith\r";
        if (last == "y, Yes. n, No.") return "y";
        if (last.starts_with("t, Travel.")) return "d";  // every city is an arrival here
        if (last.starts_with("a, Miami.")) return travelKey();
        if (last == "b, Buy. s, Sell. q, Leave.") stage_ = Stage::Deciding;
        return std::nullopt;
    }

    void learn(const std::string& line) {
        std::smatch m;
        static const std::regex arrival(
            R"(^In (.+), with (-?\d+) dollars? and (\d+) moves? left\.$)");
        static const std::regex price(R"(^(.+), (\d+) dollars?\.$)");
        static const std::regex key(R"((\S), ([^.]+)\.)");
        static const std::regex sold(R"(^Sold .+ for (-?\d+) dollars?\. (-?\d+) dollars? now\.$)");
        static const std::regex bought(
            R"(^Bought \S+ (.+) for (\d+) dollars?\. (-?\d+) dollars? left\.$)");
        static const std::regex end(
            R"(^You end the game with (-?\d+) dollars?, promoted to (\w+)\.$)");
        if (std::regex_match(line, m, arrival)) {
            city_ = m[1];
            money_ = std::stoi(m[2]);
            lastJourney_ = m[3] == "0";
        } else if (std::regex_match(line, m, price) && inPriceList_) {
            prices_[m[1]] = std::stod(m[2]);
            seen_[m[1]].push_back(std::stod(m[2]));
        } else if (std::regex_match(line, m, sold)) {
            if (holding_ && std::stoi(m[1]) > holding_->cost) ++profitableSales_;
            holding_.reset();
            money_ = std::stoi(m[2]);
            stage_ = Stage::Sold;
        } else if (std::regex_match(line, m, bought)) {
            holding_ = Holding{m[1], prices_[m[1]], std::stoi(m[2])};
            money_ = std::stoi(m[3]);
        } else if (std::regex_match(line, m, end)) {
            money_ = std::stoi(m[1]);
            rank_ = m[2];
        } else if (line == "Saving your dealer...") {
            over_ = true;
        } else if (line.starts_with("a, Miami.") || line.starts_with("p, Pot.")) {
            std::map<std::string, std::string>& table =
                line.starts_with("a, Miami.") ? cityKeys_ : itemKeys_;
            for (std::sregex_iterator it(line.begin(), line.end(), key), stop; it != stop; ++it)
                table[(*it)[2]] = (*it)[1];
        }
        inPriceList_ =
            line == "The drugs market." || (inPriceList_ && std::regex_match(line, price));
    }

    // In the drugs market, its prices heard: sell what fetches more than it
    // cost, then spend the money on what is cheapest against its usual price.
    // Before the journey that ends the game, goods held count for nothing:
    // sell them all, buy none.
    std::optional<std::string> inMarket() {
        switch (stage_) {
            case Stage::None:
                return std::nullopt;
            case Stage::Deciding:
                if (holding_ && (lastJourney_ || prices_[holding_->label] > holding_->price)) {
                    stage_ = Stage::Selling;
                    return "s" + sell();
                }
                return buy();
            case Stage::Selling:  // the menu has said its keys
                return sell();
            case Stage::Sold:
                return buy();
            case Stage::Buying:  // the menu has said its keys
                return buyItem();
        }
        return std::nullopt;
    }

    // The item's key and all of it, once the menu has said its keys.
    std::string sell() const {
        return itemKeys_.contains(holding_->label) ? itemKeys_.at(holding_->label) + "99999\r" : "";
    }

    std::string buy() {
        if (holding_ || lastJourney_ || quantity() == "0") return leave();
        stage_ = Stage::Buying;
        return "b" + buyItem();
    }

    std::string buyItem() {
        if (!itemKeys_.contains(cheapest())) return "";
        const std::string keys = itemKeys_.at(cheapest()) + quantity() + "\r";
        return keys + leave();
    }

    std::string cheapest() const {
        std::string best;
        double bestRatio = 0;
        for (const auto& [label, price] : prices_) {
            double sum = 0;
            for (const double seen : seen_.at(label)) sum += seen;
            const double ratio = price * double(seen_.at(label).size()) / sum;
            if (best.empty() || ratio < bestRatio) {
                best = label;
                bestRatio = ratio;
            }
        }
        return best;
    }

    std::string quantity() const {
        return std::to_string(int(std::floor(money_ / prices_.at(cheapest()))));
    }

    std::string leave() {
        stage_ = Stage::None;
        return "qt" + travelKey();
    }

    // Any other city than this one; nothing until the panel has said its keys.
    std::string travelKey() {
        for (const auto& [label, key] : cityKeys_)
            if (label != city_) {
                ++journeys_;
                return key;
            }
        return "";
    }

    bool over_ = false;
    bool inPriceList_ = false;
    bool lastJourney_ = false;
    Stage stage_ = Stage::None;
    std::string city_;
    std::string rank_;
    int money_ = 0;
    int profitableSales_ = 0;
    int journeys_ = 0;
    std::optional<Holding> holding_;
    std::map<std::string, double> prices_;
    std::map<std::string, std::vector<double>> seen_;
    std::map<std::string, std::string> itemKeys_;  // by item
    std::map<std::string, std::string> cityKeys_;  // by city
};

std::vector<std::string> spoken(const RunResult& run) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < run.dump["spoken"].size(); ++i)
        lines.push_back(run.dump["spoken"][i].string());
    return lines;
}

TEST(Listener, PlaysAWholeGameByEarAndIsPromoted) {
    // A raid on the third journey takes half the money; the twenty-first
    // journey ends the game.
    Readings readings;
    readings.rankCode().prices().journey().journey().journey(RaidOutcome::MoneyHalved);
    for (int i = 0; i < 17; ++i) readings.journey();
    readings.rankCode();
    GameFolder folder;

    Listener listener;
    std::string keys;
    std::vector<std::string> before;
    // Each run replays the game so far: a fresh one for every answer.
    constexpr int kMostAnswers = 200;
    for (int answers = 0; answers < kMostAnswers; ++answers) {
        folder.write("dealers.dat", "");  // the run before saved the new dealer there
        const RunResult run = runReplay(folder, recordingOf(keys, readings.values()));
        const std::vector<std::string> lines = spoken(run);
        ASSERT_TRUE(lines.size() >= before.size() &&
                    std::equal(before.begin(), before.end(), lines.begin()))
            << "a replay said otherwise than the one before, after: " << keys;
        const std::optional<std::string> more =
            listener.next(std::span(lines).subspan(before.size()));
        ASSERT_TRUE(more || listener.over()) << "no answer to: " << lines.back();
        if (!more) break;
        ASSERT_FALSE(more->empty()) << "nothing to press at: " << lines.back();
        before = lines;
        keys += *more;
    }
    ASSERT_TRUE(listener.over()) << "the game never ended: " << keys;
    EXPECT_EQ(listener.journeys(), 21);
    EXPECT_EQ(listener.rank(), "Expert");
    EXPECT_GE(listener.profitableSales(), 1);
    EXPECT_GT(listener.money(), 100) << "bought low and sold high, and ended richer";
}

}  // namespace
}  // namespace contraband::test
