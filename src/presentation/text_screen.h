#pragma once
// The text mode's screen drawn as pixels: cells of 8x8 glyphs in the 16 text colours.

#include <array>
#include <cstdint>
#include <vector>

#include "presentation/display.h"

namespace contraband {

struct TextScreenImage {
    int width = 0;                            // 8 pixels per column: 640 for 80 columns, 320 for 40
    int height = 0;                           // 200
    std::vector<std::uint8_t> pixels;         // indices 0..15
    std::array<std::uint8_t, 768> palette{};  // the text colours as 6-bit components
};

TextScreenImage renderTextScreen(const Display& display);

}  // namespace contraband
