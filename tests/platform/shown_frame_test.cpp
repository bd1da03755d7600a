// What a backend keeps of the frame on show, and the colours it shows.

#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace contraband {
namespace {

// 4 * 2 pixels and 256 colours of three components. The frame it gives points into its vectors, so
// the picture must outlive the frame's use.
struct Picture {
    int width = 4;
    int height = 2;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(8, 1);
    std::vector<std::uint8_t> palette = std::vector<std::uint8_t>(768, 0);
    Frame frame() const { return {width, height, pixels.data(), palette.data()}; }
};

TEST(ShownFrame, OnlyAChangedPictureIsShownAgain) {
    const Picture first;
    ShownFrame shown;
    ASSERT_TRUE(shown.replace(first.frame()));
    // The first frame counts as a change; the same bytes a second time do not.
    EXPECT_FALSE(shown.replace(first.frame()));

    Picture pixel = first;
    pixel.pixels[7] = 2;
    Picture colour = first;
    colour.palette[767] = 1;  // a fade changes only the colour table
    Picture wider = first;
    wider.width = 8;
    wider.height = 1;  // the same bytes in another shape
    // A fresh ShownFrame for each variant, so that it differs from the kept frame in one respect
    // only.
    for (const Picture* changed : {&pixel, &colour, &wider}) {
        ShownFrame again;
        again.replace(first.frame());
        EXPECT_TRUE(again.replace(changed->frame()));
        EXPECT_EQ(again.width(), changed->width);
        EXPECT_EQ(again.pixels(), changed->pixels);
    }
}

TEST(ShownFrame, SixBitComponentsAreStretchedToFullIntensity) {
    Picture picture;
    // The index counts components, three to a colour: 5 is the blue of colour 1. 63 becomes 255,
    // 21 becomes 85, and 32, which scales to 129.5, becomes 130.
    for (const auto& [index, value] : {std::pair{0, 0}, {1, 63}, {2, 32}, {5, 21}})
        picture.palette[std::size_t(index)] = std::uint8_t(value);
    ShownFrame shown;
    shown.replace(picture.frame());
    const auto colours = shown.colours();
    EXPECT_EQ(colours[0].red, 0);
    EXPECT_EQ(colours[0].green, 255);
    EXPECT_EQ(colours[0].blue, 130);
    EXPECT_EQ(colours[1].blue, 85);
}

}  // namespace
}  // namespace contraband
