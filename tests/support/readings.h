#pragma once
// The time-of-day readings a run takes, chosen so that its draws come out as a
// test needs: a raid's outcome, a price, no raid at all. Each reseed of the run
// is declared in the order the game makes it, and its reading is the first
// whole second from the last one on (times of day go forward) under which the
// game's own generator and draw code give what is wanted. The readings then go
// into a replay, so they no longer hang on how long anything before them takes.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "events/raid.h"
#include "flow/game_session.h"
#include "headless/headless_platform.h"

namespace contraband::test {

using PriceList = std::array<float, kItemCount>;  // by itemIndex

inline constexpr std::nullopt_t kNoRaid = std::nullopt;

class Readings {
  public:
    explicit Readings(double firstReading = 36000);
    ~Readings();
    Readings(const Readings&) = delete;
    Readings& operator=(const Readings&) = delete;

    // A rank code is built (a new dealer, a promotion): fifty reseeds, any draws.
    Readings& rankCode();
    // New prices: those of a new game or an arrival, passing `wanted`.
    Readings& prices(const std::function<bool(const PriceList&)>& wanted = {});
    // An arrival's raid roll: kNoRaid, or a raid with the outcome.
    Readings& raid(std::optional<RaidOutcome> outcome);
    // A journey that arrives: new prices, then the raid roll.
    Readings& journey(std::optional<RaidOutcome> raidOutcome = kNoRaid) {
        return prices().raid(raidOutcome);
    }

    const std::vector<double>& values() const { return values_; }

  private:
    // Tries readings until `draws`, made on a copy of the generator reseeded from
    // it, pass; the generator then goes on from there.
    void choose(const std::function<bool(RandomSource&)>& draws);

    double reading_;
    ClockSeededRandom random_;  // the generator as the run leaves it
    ClockSeededRandom trial_;   // a copy that tries one reading
    HeadlessPlatform platform_;
    GameSession scratch_;  // draws prices into its state, from trial_
    std::vector<double> values_;
};

}  // namespace contraband::test
