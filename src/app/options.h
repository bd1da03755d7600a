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
    "usage: contraband [--headless [--keys SCRIPT|@FILE] [--clock SECONDS] [--dump PREFIX]]";

}  // namespace contraband
