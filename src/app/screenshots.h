#pragma once
// Screenshots the player takes with F12: numbered PNG files of the screen on show.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/game_folder.h"
#include "platform/platform.h"

namespace contraband {

struct ScreenshotSaved {
    std::optional<std::filesystem::path> path;  // where the picture was saved
    std::string reason;                         // else why it could not be
};

// Writes the frame through its colour table as the first free
// screenshots/contraband-NNNN.png in `gameFolder`, making the folder when needed.
// A `screenshots` that is a link is refused, and each picture is a new file,
// never written through a link nor over another file.
ScreenshotSaved saveScreenshot(const std::filesystem::path& gameFolder, const Frame& frame);

}  // namespace contraband
