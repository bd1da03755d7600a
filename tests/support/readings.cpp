/*
 * Searches for clock readings that make the game's random draws come out as a test wants, and
 * collects them in order. Each request goes through choose, which leaves the generator and reading
 * where the next request starts.
 */
#include "support/readings.h"

#include <stdexcept>

#include "events/raid.h"
#include "registry/rank_code.h"
#include "trading/prices.h"

namespace contraband::test {
namespace {

constexpr int kTries = 100000;

}  // namespace

Readings::Readings(double firstReading)
    : reading_(firstReading),
      random_([this] { return reading_; }),
      trial_(random_),
      platform_({}, 0),
      scratch_(platform_, trial_) {}

Readings::~Readings() = default;

// Each try works on a fresh copy of the generator, so a failed one leaves no trace; only the
// matching copy is kept. The generator sees each new reading through the shared field.
void Readings::choose(const std::function<bool(RandomSource&)>& draws) {
    const double from = reading_;
    for (int i = 0; i < kTries; ++i, reading_ += 1) {
        trial_ = random_;
        if (!draws(trial_)) continue;
        random_ = trial_;
        return;
    }
    throw std::runtime_error("no reading from " + std::to_string(from) + " gives the draws");
}

Readings& Readings::rankCode() {
    choose([](RandomSource& random) {
        buildRankCode(random, "a");
        return true;
    });
    values_.insert(values_.end(), kRankFillerCount, reading_);
    return *this;
}

Readings& Readings::prices(const std::function<bool(const PriceList&)>& wanted) {
    // The parameter goes unused because the scratch game already draws from the trial generator.
    choose([&](RandomSource&) {
        rollPrices(scratch_.game());
        return !wanted || wanted(scratch_.game().state.prices);
    });
    values_.push_back(reading_);
    return *this;
}

// The raid's own draws: a roll of 1 to 8, a raid on 1, and then from the same
// seeding an outcome of 1 to 5.
Readings& Readings::raid(std::optional<RaidOutcome> outcome) {
    choose([outcome](RandomSource& random) {
        random.reseedRandom();
        // Without a wanted outcome, any roll but 1 matches.
        if (random.drawWhole(8, 1) != 1) return !outcome;
        return outcome && RaidOutcome(random.drawWhole(kRaidOutcomes, 1)) == *outcome;
    });
    values_.push_back(reading_);
    return *this;
}

}  // namespace contraband::test
