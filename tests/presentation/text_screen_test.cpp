/*
 * Checks that renderTextScreen draws character cells through the 8 x 8 font and that the image
 * width follows the column count.
 */
#include "presentation/text_screen.h"

#include <gtest/gtest.h>

#include "presentation/font.h"

namespace contraband {
namespace {

TEST(TextScreenImage, CellsAreDrawnInTheirAttributeColours) {
    Display display;
    display.textColumns = 80;
    const int cell = (2 * 80 + 79) * 2;  // row 3, column 80
    display.textScreen[cell] = 'A';
    // The low four bits are the ink, 14, and the next three the ground, 1. The blink bit must not
    // turn the ground into 9.
    display.textScreen[cell + 1] = 0x9E;  // blinking yellow on blue

    const TextScreenImage image = renderTextScreen(display);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 200);
    const Glyph& glyph = font8x8()['A'];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.pixels[std::size_t((16 + y) * 640 + 632 + x)],
                      (glyph[std::size_t(y)] & (0x80 >> x)) ? 14 : 1);
    EXPECT_EQ(image.pixels[0], 0);
    EXPECT_EQ(image.palette[14 * 3 + 1], textModeColours()[14].green);

    display.textColumns = 40;
    EXPECT_EQ(renderTextScreen(display).width, 320);
}

}  // namespace
}  // namespace contraband
