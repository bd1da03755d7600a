#pragma once
// The text screen drawn as pixels with the 8x8 font: what the screen shows in
// the text modes, for the window and for the picture written at the end of a run.

#include <array>
#include <cstdint>
#include <vector>

#include "presentation/display.h"

namespace contraband {

struct TextScreenImage {
    int width = 0;  // 8 pixels per column: 640 for 80 columns, 320 for 40
    int height = 0;
    std::vector<std::uint8_t> pixels;         // indices into the sixteen text colours
    std::array<std::uint8_t, 768> palette{};  // 256 entries of 6-bit red, green, blue
};

TextScreenImage renderTextScreen(const Display& display);

}  // namespace contraband
