#pragma once
// Square waves that stay clean at any pitch: one cycle built from the odd
// harmonics that fit below the audible limit of the sample rate, so a 10 kHz beep
// is a pure tone instead of a smear of folded-back overtones.

#include <map>
#include <vector>

namespace contraband {

class SquareWaves {
  public:
    static constexpr int kCycleSamples = 4096;

    explicit SquareWaves(int sampleRate) : sampleRate_(sampleRate) {}

    // One cycle of the wave for this pitch, kCycleSamples long, peaks near +-1;
    // nothing for a pitch with no harmonic that can be played. The cycle stays
    // valid and unchanged as long as this object lives.
    const float* cycleFor(double hertz);

  private:
    int sampleRate_;
    std::map<int, std::vector<float>> cycles_;  // by the number of harmonics they hold
};

// The sample at `phase` (0 <= phase < 1) of a cycle, interpolated.
float sampleAt(const float* cycle, double phase);

}  // namespace contraband
