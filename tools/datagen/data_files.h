#pragma once
// Writing the game's data files: pictures, colour tables and the closing text screen.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace datagen {

struct Picture {
    Canvas canvas;
    Palette palette;
};

// The 80x25 text screen: a character and an attribute byte per cell.
using TextScreen = std::array<std::uint8_t, contraband::kTextScreenBytes>;

void writePicture(const std::filesystem::path& folder, const std::string& baseName,
                  const Picture& picture);
void writeTextScreen(const std::filesystem::path& folder, const std::string& fileName,
                     const TextScreen& screen);
// A line said when a picture or a panel is shown, or the words it draws on a row.
struct Description {
    std::string name;
    std::string text;
};

// One "name: text" line for each.
void writeDescriptions(const std::filesystem::path& file, const std::vector<Description>& lines);

// A viewable copy, in the colours of the picture's own table.
void writePreview(const std::filesystem::path& file, const Picture& picture);

}  // namespace datagen
