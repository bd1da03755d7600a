#pragma once
// Recorded games in tests: a recording written by the test, and runs of the
// real program that replay or record.

#include <string>
#include <string_view>
#include <vector>

#include "support/scenario.h"

namespace contraband::test {

// A recording as a test writes it: the keys of a key script (the command line's
// escapes: \r, \xHH, ...), all at moment 0, then the time-of-day readings. It
// is of the first version, which plays against the game folder's dealer file.
std::string recordingOf(std::string_view keys, const std::vector<double>& readings = {});

// Runs the real program headless on a recording, with a dump. Readings beyond
// the recording's come from a clock at 36000.
RunResult runReplay(const GameFolder& folder, const std::string& recording);

// What a run that ends before the game starts leaves: its status and stderr.
// It has no video driver, so a window never opens: a run that got that far
// ends with status 1, "cannot open the game's window".
struct Refusal {
    int status = -1;
    std::string stderrText;
};
Refusal runRefused(const GameFolder& folder, const std::string& arguments);

}  // namespace contraband::test
