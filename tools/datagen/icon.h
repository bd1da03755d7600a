#pragma once
// The game's icon for desktop menus, in the sizes of the hicolor icon theme.

#include <filesystem>

#include "data_files.h"

namespace datagen {

inline constexpr int kIconSize = 32;

// The icon, kIconSize square in the top-left corner of the picture.
Picture makeIcon();
// FOLDER/hicolor/NxN/apps/contraband.png for N = 32, 64, 128 and 256.
void writeIcons(const std::filesystem::path& folder, const Picture& icon);

}  // namespace datagen
