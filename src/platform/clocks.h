#pragma once
// The machine's clocks, for the backends that run on real time.

namespace contraband {

// Local time of day in seconds since midnight, with its fraction.
double localTimeOfDay();
// Seconds on a clock that never goes back.
double steadySeconds();

}  // namespace contraband
