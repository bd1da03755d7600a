#pragma once
// The player's settings kept between runs in a small text file of the game
// folder, one "name = value" a line. The file is the player's to edit: a line
// the game does not understand is named in a warning and left alone, and the
// game changes only the lines of what the player changed in the window.

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/game_folder.h"
#include "platform/player_settings.h"

namespace contraband {

struct SettingsRead {
    PlayerSettings settings;
    std::string warning;  // one line when the file, or some of its lines, could not be used
};

// A missing file gives the defaults quietly; one that cannot be read the
// defaults and a warning.
SettingsRead readSettingsFile(const std::string& path);

// Every line that is a setting with a value it can take applies; the warning
// names each other line by its number after `name`, the file's name.
SettingsRead parseSettings(std::string_view text, const std::string& name);

// The file's text with each setting that differs between `before` and `after`
// set to `after`: the value of each of its lines the game understands, the
// rest of such a line (its spacing, its "# comment") as it was; a line at the
// end when it has none. Every other line stays byte for byte.
std::string changeSettingsText(std::string_view text, const PlayerSettings& before,
                               const PlayerSettings& after);

// Keeps in the file what changed from `before` to `after`, read afresh and put
// in place through a scratch file beside it. Gives the reason it could not,
// with the file as it was.
std::optional<std::string> keepSettingsChanges(const std::string& path,
                                               const PlayerSettings& before,
                                               const PlayerSettings& after,
                                               FileOps& ops = systemFileOps());

}  // namespace contraband
