#pragma once
// The one random source whose draws a test chooses, with a log of its calls.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/random.h"

namespace contraband::test {

class ScriptedRandom final : public RandomSource {
  public:
    // Hands out `draws` in turn; after them every draw gives `rest`.
    explicit ScriptedRandom(std::vector<double> draws, double rest = 0.5)
        : draws_(std::move(draws)), rest_(rest) {}

    void reseedRandom() override {
        log += 's';
        ++reseeds;
    }
    double randomFraction() override {
        log += 'd';
        return next_ < draws_.size() ? draws_[next_++] : rest_;
    }

    std::string log;  // "s" for every seeding, "d" for every draw, in order
    int reseeds = 0;

  private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
    double rest_;
};

}  // namespace contraband::test
