// The pictures the game writes, read back through libpng: indexed, compressed,
// and showing exactly the colours of the screen.

#include "app/png.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "app/dump.h"
#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "support/scenario.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;

using test::DecodedPng;
using test::decodePng;

// The colour indices through the colour table, in 8-bit components as the window shows them.
std::vector<std::uint8_t> rgbOf(std::span<const std::uint8_t> pixels,
                                std::span<const std::uint8_t> palette) {
    // Each index becomes three components, red first. The multiplication is done in int, so index
    // 255 reaches entries 765 to 767, the last of a 768-byte table.
    std::vector<std::uint8_t> rgb;
    for (const std::uint8_t index : pixels)
        for (std::size_t c = 0; c < 3; ++c) {
            const int v = palette[3 * index + c];
            // Widens 6 bits to 8 by repeating the top two bits at the bottom, so that full
            // brightness stays full: 63 gives 252 | 3 = 255, and 32 gives 128 | 2 = 130. A plain
            // shift would stop at 252.
            rgb.push_back(std::uint8_t((v << 2) | (v >> 4)));
        }
    return rgb;
}

TEST(Png, SixBitColoursComeOutAsTheWindowShowsThem) {
    test::GameFolder folder;
    std::array<std::uint8_t, 768> palette{};
    const std::array<std::uint8_t, 9> entries{0, 0, 0, 63, 63, 63, 32, 16, 1};
    std::copy(entries.begin(), entries.end(), palette.begin());
    // The last of the 256 colours gets a red of its own, so a colour table cut short in the file
    // would show up at the pixel with index 255.
    palette[3 * 255] = 21;
    const std::vector<std::uint8_t> pixels{0, 1, 2, 255, 2, 1};
    const fs::path path = folder.path() / "small.png";

    ASSERT_TRUE(writePng(path.string(), 3, 2, pixels, palette));
    const std::optional<DecodedPng> png = decodePng(path);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->indexed);
    ASSERT_EQ(png->width, 3);
    ASSERT_EQ(png->height, 2);
    // Worked out by hand rather than through rgbOf, so this test also checks the widening itself:
    // 16 becomes 64 | 1 = 65, 1 becomes 4, and 21 becomes 84 | 1 = 85.
    const std::vector<std::uint8_t> expected{0,  0, 0, 255, 255, 255, 130, 65,  4,
                                             85, 0, 0, 130, 65,  4,   255, 255, 255};
    EXPECT_EQ(png->rgb, expected);
}

TEST(Png, RefusesPixelsThatDoNotFillThePictureAndUnwritablePaths) {
    test::GameFolder folder;
    const std::array<std::uint8_t, 768> palette{};
    const std::vector<std::uint8_t> pixels(6, 0);
    // A picture of 4 by 2 needs 8 pixels and only 6 are given. The refusal must not leave an empty
    // or partial file behind.
    EXPECT_FALSE(writePng((folder.path() / "short.png").string(), 4, 2, pixels, palette));
    EXPECT_FALSE(fs::exists(folder.path() / "short.png"));
    EXPECT_FALSE(
        writePng((folder.path() / "no-such-folder" / "a.png").string(), 3, 2, pixels, palette));
    EXPECT_FALSE(writePng(folder.path().string(), 3, 2, pixels, palette)) << "a folder";
}

TEST(Png, DumpOfACityScreenIsTheScreenThroughItsColourTable) {
    test::GameFolder folder;
    const test::RunResult run = test::runScript(folder, "xxsRICO\\ryh");  // Miami, help panel
    ASSERT_EQ(run.state()["pictureName"].string(), "miami");
    const fs::path path = folder.runFolder() / "dump.png";
    const std::optional<DecodedPng> png = decodePng(path);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->indexed);
    ASSERT_EQ(png->width, kScreenWidth);
    ASSERT_EQ(png->height, kScreenHeight);
    // Stored without compression the pixels alone would take 64,000 bytes.
    EXPECT_LT(fs::file_size(path), 20000u);

    // The size is checked first because rgbOf converts whatever it is given. The comparison below
    // is wrapped in EXPECT_TRUE so that a mismatch does not print both long vectors.
    ASSERT_EQ(run.pixels.size(), std::size_t(kScreenBytes));
    EXPECT_TRUE(png->rgb == rgbOf(run.pixels, run.palette));
}

// While a typed line waits, the player sees the cell at the cursor inverted:
// the picture shows it, the pixels hold the screen without it.
TEST(Png, DumpAtATypedLineShowsTheCursorCellThePixelsLeaveOut) {
    // Each script breaks off in the middle of a typed line, so the dump is taken while the cursor
    // waits there.
    const struct {
        const char* keys;
        const char* waits;
    } cases[] = {
        {"xxs", "for the dealer's name"},
        {"xxsRI", "for the rest of the name"},
        {"xxsRICO\\rydbp", "for a quantity"},
        {"xxsRICO\\rydbpx\\r", "for a quantity again, after Redo from start"},
    };
    test::GameFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waits);
        const test::RunResult run = test::runScript(folder, c.keys);
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix.
        ASSERT_EQ(run.dump["wait"].string().rfind("typed-", 0), 0u) << run.dump["wait"].string();
        const int row = int(run.dump["cursor"][0].number());
        const int column = int(run.dump["cursor"][1].number());
        // Rows and columns count from 1. A column past the last would make the index below run
        // over the right edge into the next pixel row.
        ASSERT_LE(column, kGraphicsColumns);
        std::vector<std::uint8_t> seen = run.pixels;
        // Inverting is an exclusive or of the cell's 8 by 8 pixels with the text colour. On a
        // screen 320 wide, row 2, column 3 starts at pixel 8 * 320 + 16 = 2576.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                seen[std::size_t(((row - 1) * 8 + y) * kScreenWidth + (column - 1) * 8 + x)] ^=
                    std::uint8_t(run.dump["textColour"].number());
        EXPECT_TRUE(run.picture.rgb == rgbOf(seen, run.palette));
        // Guards the check above: if the inversion changed no visible colour, both comparisons
        // would hold and the cursor would go untested.
        EXPECT_FALSE(run.picture.rgb == rgbOf(run.pixels, run.palette));
        EXPECT_EQ(test::readCell(run.pixels, row, column), ' ')
            << "the pixels hold the empty cell at the cursor";
    }
}

TEST(Png, DumpInTextModeShowsTheTextScreenInTheTextColours) {
    test::GameFolder folder;
    HeadlessPlatform platform({}, 0);
    GameSession session(platform);
    Game& g = session.game();
    g.display.mode = ScreenMode::Text;
    // A cell takes two bytes, the character and then its attribute, whose low four bits are the
    // ink and high bits the background.
    g.display.textScreen[0] = 'H';
    g.display.textScreen[1] = 0x1E;  // yellow on blue
    const std::string prefix = (folder.path() / "text").string();

    ASSERT_TRUE(writeDump(prefix, g, RunRecord{}));
    const std::optional<DecodedPng> png = decodePng(prefix + ".png");
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->indexed);
    ASSERT_EQ(png->width, 8 * kWideColumns);
    ASSERT_EQ(png->height, 200);
    const std::array<std::uint8_t, 3> blue{0, 0, 170}, yellow{255, 255, 85}, black{0, 0, 0};
    // Counts the ink, since a cell of plain background would also pass the colour check in the
    // loop.
    int inked = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::array<std::uint8_t, 3> colour = png->at(x, y);
            EXPECT_TRUE(colour == blue || colour == yellow) << x << "," << y;
            inked += colour == yellow;
        }
    EXPECT_GT(inked, 10) << "the letter H";
    // The first pixel of the neighbouring cell and the bottom right pixel of the picture show that
    // the blue stays within the one cell written.
    EXPECT_EQ(png->at(8, 0), black);
    EXPECT_EQ(png->at(639, 199), black);
}

}  // namespace
}  // namespace contraband
