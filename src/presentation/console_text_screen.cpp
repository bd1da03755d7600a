/*
 * Draws the character and attribute cells of a Display as an image of palette indices, each cell
 * eight pixels square. The pixels hold the attributes' colour numbers and the palette gives those
 * numbers their colours, so the two belong together.
 */
#include "presentation/console_text_screen.h"

#include "presentation/font.h"

namespace contraband {

TextScreenImage renderTextScreen(const Display& display) {
    TextScreenImage image;
    const int columns = display.textColumns;
    image.width = columns * 8;
    image.height = kTextRows * 8;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);

    const std::array<Rgb, 16>& colours = textModeColours();
    // Only entries 0 to 15 are filled; that is enough, since foreground reaches 15 and background
    // 7.
    for (int i = 0; i < 16; ++i) {
        image.palette[i * 3] = colours[i].red;
        image.palette[i * 3 + 1] = colours[i].green;
        image.palette[i * 3 + 2] = colours[i].blue;
    }

    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rows lie kWideColumns cells apart even when 40 columns are shown: row 1, column 0 is
            // at byte 160 in both widths.
            const int cell = (row * kWideColumns + column) * 2;
            const Glyph& glyph = font8x8()[display.textScreen[cell]];
            const std::uint8_t attribute = display.textScreen[cell + 1];
            const std::uint8_t foreground = attribute & 0x0F;
            // The top bit blinks on a real display; it is shown steady here.
            const std::uint8_t background = (attribute >> 4) & 0x07;
            for (int y = 0; y < 8; ++y) {
                std::uint8_t* out = &image.pixels[(row * 8 + y) * image.width + column * 8];
                for (int x = 0; x < 8; ++x)
                    out[x] = (glyph[y] & (0x80 >> x)) ? foreground : background;
            }
        }
    }
    return image;
}

}  // namespace contraband
