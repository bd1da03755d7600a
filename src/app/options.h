#pragma once
// The command line: with no options, the game; with --headless, a scripted run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/player_settings.h"

namespace contraband {

struct Options {
    enum class Answer { Play, Help, Version };
    Answer answer = Answer::Play;
    bool headless = false;
    bool verbose = false;  // the libraries' own messages on stderr
    // What the command line sets of the player's settings; the rest comes from the settings file.
    std::optional<bool> fullscreen;
    std::optional<int> windowScale;
    std::optional<int> volume;
    std::optional<bool> mute;
    std::optional<Scaling> scaling;
    std::optional<bool> speech;
    std::vector<std::uint8_t> keys;
    std::optional<double> clockSeconds;
    std::optional<std::string> dumpPrefix;
    std::optional<std::string> recordPath;  // a recording of the run is written there
    std::optional<std::string> replayPath;  // the run replays that recording
    std::optional<std::string> gameFolder;  // the game plays there
    bool paced = false;  // a headless replay keeps the recording's moments on its virtual clock
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;       // why the command line was refused
    bool showUsage = false;  // the command line's shape was wrong, not a file it names
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// A key script: each character is one key, with the escapes \r \n \b \t \e \\ and \xHH.
// Gives nothing when the script is malformed.
std::optional<std::vector<std::uint8_t>> parseKeyScript(std::string_view script);

// The settings with what the command line gives in place of theirs.
PlayerSettings withOptions(PlayerSettings settings, const Options& options);

// The answers to --help and --version.
std::string helpText();
std::string versionText();

inline constexpr const char* kUsageHint = "Try 'contraband --help' for the options.";

}  // namespace contraband
