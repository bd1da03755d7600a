#pragma once
// The command line: with no options, the game; with --headless, a scripted run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contraband {

struct Options {
    bool headless = false;
    std::vector<std::uint8_t> keys;
    std::optional<double> clockSeconds;
    std::optional<std::string> dumpPrefix;
    std::optional<std::string> recordPath;  // a recording of the run is written there
    std::optional<std::string> replayPath;  // the run replays that recording
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // why the command line was refused
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// A key script: each character is one key, with the escapes \r \n \b \t \e \\ and \xHH.
// Gives nothing when the script is malformed.
std::optional<std::vector<std::uint8_t>> parseKeyScript(std::string_view script);

inline constexpr const char* kUsage =
    "usage: contraband [--headless [--keys SCRIPT|@FILE] [--clock SECONDS] [--dump PREFIX]]\n"
    "                  [--record FILE] [--replay FILE]\n"
    "  --record FILE  writes every key and clock reading the game takes to FILE\n"
    "  --replay FILE  plays a recording back: in the window at its own pace, then\n"
    "                 the keyboard takes over; headless at once, and the run ends\n"
    "                 with its keys (any --keys follow them, --clock answers once\n"
    "                 its readings run out). With --record, the replay is recorded.";

}  // namespace contraband
