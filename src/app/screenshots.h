#pragma once
// Screenshots the player takes with F12: numbered PNG files of the screen on show.

#include <filesystem>
#include <optional>

#include "platform/platform.h"

namespace contraband {

inline constexpr const char* kScreenshotFolder = "screenshots";

// Writes the frame through its colour table as the first free
// screenshots/contraband-NNNN.png in `gameFolder`, making the folder when needed.
// Gives the file's path, or nothing when it could not be written.
std::optional<std::filesystem::path> saveScreenshot(const std::filesystem::path& gameFolder,
                                                    const Frame& frame);

}  // namespace contraband
