#pragma once
// The one random generator of the run.

#include <cstdint>
#include <functional>

namespace contraband {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Seeds again from the time of day, keeping the part of the state the clock does not set.
    virtual void reseedRandom() = 0;
    // The next real r with 0 <= r < 1.
    virtual double randomFraction() = 0;

    // A whole number from `base` to `base` + `count` - 1: INT(r * count + base).
    int drawWhole(int count, int base);
};

// A 64-bit linear congruential generator. Seeding replaces the high half of the
// state with the clock reading and keeps the low half, which every draw stirs,
// so two seedings under the same clock reading still give different draws.
class ClockSeededRandom final : public RandomSource {
  public:
    explicit ClockSeededRandom(std::function<double()> timeOfDay);
    void reseedRandom() override;
    double randomFraction() override;

  private:
    std::function<double()> timeOfDay_;
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace contraband
