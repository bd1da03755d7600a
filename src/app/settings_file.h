#pragma once
// The player's settings kept between runs in a small text file of the game folder.

#include <optional>
#include <string>
#include <string_view>

#include "platform/player_settings.h"

namespace contraband {

inline constexpr const char* kSettingsFileName = "settings.txt";

struct SettingsRead {
    PlayerSettings settings;
    std::string warning;  // one line when the file was there but could not be used
};

// A missing file gives the defaults quietly; a damaged one the defaults and a warning.
SettingsRead readSettingsFile(const std::string& path);
// Replaces the file whole, so that a run cut short never leaves half of it.
bool writeSettingsFile(const std::string& path, const PlayerSettings& settings);

std::string formatSettings(const PlayerSettings& settings);
// Nothing when a line is not one of the settings with a value it can take.
std::optional<PlayerSettings> parseSettings(std::string_view text);

}  // namespace contraband
