/*
 * Rebuilds the 8x8 shape of a text cell from its pixels and looks it up in the game's own font.
 */
#include "support/screen_text.h"

#include "presentation/display.h"
#include "presentation/font.h"

namespace contraband::test {

char readCell(std::span<const std::uint8_t> pixels, int row, int column, std::optional<int> ink) {
    int seen = 0;
    Glyph shape{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int p =
                pixels[std::size_t(((row - 1) * 8 + y) * kScreenWidth + (column - 1) * 8 + x)];
            if (p == 0) continue;
            if ((seen != 0 && p != seen) || (ink && p != *ink)) return kPictureCell;
            seen = p;
            // The leftmost pixel is the top bit: x = 0 sets 0x80, x = 7 sets 0x01.
            shape[std::size_t(y)] |= std::uint8_t(0x80 >> x);
        }
    }
    for (std::size_t code = 32; code < 127; ++code)
        if (font8x8()[code] == shape) return char(code);
    return kPictureCell;
}

std::string readTextRow(std::span<const std::uint8_t> pixels, int row, std::optional<int> ink) {
    std::string text;
    for (int column = 1; column <= 40; ++column) text += readCell(pixels, row, column, ink);
    return text;
}

// Text longer than the width is cut to it.
std::string paddedRow(std::string_view text, std::size_t width) {
    std::string row(text);
    row.resize(width, ' ');
    return row;
}

}  // namespace contraband::test
