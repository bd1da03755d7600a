/*
 * Draws the text memory as a picture of palette indices, cell by cell. A character byte picks the
 * glyph, the attribute byte after it gives two colours, and each glyph bit chooses between them.
 * The display is only read.
 */
#include "presentation/text_screen.h"

#include "presentation/font.h"

namespace contraband {

TextScreenImage renderTextScreen(const Display& display) {
    TextScreenImage image;
    const int columns = display.textColumns;
    image.width = columns * 8;
    image.height = kTextRows * 8;
    image.pixels.assign(std::size_t(image.width * image.height), 0);
    image.palette = packColours(textModeColours());
    const auto& font = font8x8();
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Cells are laid out 80 to a row in memory whatever the column count shown.
            const std::size_t cell = 2 * std::size_t(row * kWideColumns + column);
            const Glyph& glyph = font[display.textScreen[cell]];
            const std::uint8_t attribute = display.textScreen[cell + 1];
            // Attribute 0x1E gives ink 14 and paper 1.
            const std::uint8_t ink = attribute & 15;
            const std::uint8_t paper = (attribute >> 4) & 7;  // the top bit blinks, not shown
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // The top bit of a glyph row is its leftmost pixel: at x = 2 the mask is 0x20.
                    const bool on = glyph[std::size_t(y)] & (0x80 >> x);
                    image.pixels[std::size_t((row * 8 + y) * image.width + column * 8 + x)] =
                        on ? ink : paper;
                }
            }
        }
    }
    return image;
}

}  // namespace contraband
