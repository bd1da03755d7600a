// Panels cut from one screen and drawn over another, and the rectangle saved under them.

#include "presentation/panels.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

void paintPattern(Display& display, int seed) {
    for (std::size_t i = 0; i < display.pixels.size(); ++i)
        display.pixels[i] = std::uint8_t((i * 13 + std::size_t(seed)) % 251);
}

TEST(Panels, GrabAndDrawCopyEveryPixelIncludingZero) {
    Display display;
    paintPattern(display, 0);
    display.pixel(10, 115) = 0;
    Panel art(16000);
    grabPanel(display, art, panel_places::kTitleArtA);
    EXPECT_EQ(art.width, 226);
    EXPECT_EQ(art.height, 34);

    Display other;
    other.pixels.fill(77);
    drawPanel(other, art, panel_places::kTitleArtAAt);
    EXPECT_EQ(other.pixel(80, 155), 0);  // colour 0 is drawn, not transparent
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 226; ++x)
            ASSERT_EQ(other.pixel(80 + x, 155 + y), display.pixel(10 + x, 115 + y));
    EXPECT_EQ(other.pixel(79, 155), 77);
    EXPECT_EQ(other.pixel(80 + 226, 155), 77);
}

// Each panel of the city screen is drawn over the picture and taken away again.
TEST(Panels, SavedRectanglePutsThePictureBackExactly) {
    for (const PanelPlace& place :
         {panel_places::kHelp, panel_places::kTravel, panel_places::kQuit}) {
        Display misc;
        paintPattern(misc, 5);
        Panel panel(16000), saveUnder(16000);
        grabPanel(misc, panel, place.grab);

        Display city;
        paintPattern(city, 99);
        const auto before = city.pixels;
        grabPanel(city, saveUnder, place.saved);
        drawPanel(city, panel, place.drawAt);
        EXPECT_NE(city.pixels, before);
        drawPanel(city, saveUnder, place.drawAt);
        EXPECT_EQ(city.pixels, before);
        EXPECT_LE(saveUnder.width * saveUnder.height, saveUnder.capacity);
    }
}

TEST(Panels, HelpPanelSavesMoreRowsThanItCovers) {
    const PanelPlace help = panel_places::kHelp;
    EXPECT_EQ(help.grab.width(), 158);
    EXPECT_EQ(help.grab.height(), 69);
    EXPECT_EQ(help.saved.height(), 95);
}

}  // namespace
}  // namespace contraband
