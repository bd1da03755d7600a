// The pictures the game writes, read back through libpng: indexed, compressed,
// and showing exactly the colours of the screen.

#include "app/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <optional>

#include "app/dump.h"
#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "support/scenario.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;

struct DecodedPng {
    int width = 0;
    int height = 0;
    bool indexed = false;
    std::vector<std::uint8_t> rgb;  // 8-bit red, green, blue per pixel
};

std::optional<DecodedPng> decodePng(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    DecodedPng decoded;
    decoded.width = int(image.width);
    decoded.height = int(image.height);
    decoded.indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return decoded;
}

std::array<std::uint8_t, 3> rgbAt(const DecodedPng& png, int x, int y) {
    const auto at = std::size_t((y * png.width + x) * 3);
    return {png.rgb[at], png.rgb[at + 1], png.rgb[at + 2]};
}

TEST(Png, SixBitColoursComeOutAsTheWindowShowsThem) {
    test::GameFolder folder;
    std::array<std::uint8_t, 768> palette{};
    const std::array<std::uint8_t, 9> entries{0, 0, 0, 63, 63, 63, 32, 16, 1};
    std::copy(entries.begin(), entries.end(), palette.begin());
    palette[3 * 255] = 21;
    const std::vector<std::uint8_t> pixels{0, 1, 2, 255, 2, 1};
    const fs::path path = folder.path() / "small.png";

    ASSERT_TRUE(writePng(path.string(), 3, 2, pixels, palette));
    const std::optional<DecodedPng> png = decodePng(path);
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->indexed);
    ASSERT_EQ(png->width, 3);
    ASSERT_EQ(png->height, 2);
    const std::vector<std::uint8_t> expected{0,  0, 0, 255, 255, 255, 130, 65,  4,
                                             85, 0, 0, 130, 65,  4,   255, 255, 255};
    EXPECT_EQ(png->rgb, expected);
}

TEST(Png, RefusesPixelsThatDoNotFillThePictureAndUnwritablePaths) {
    test::GameFolder folder;
    const std::array<std::uint8_t, 768> palette{};
    const std::vector<std::uint8_t> pixels(6, 0);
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

    ASSERT_EQ(run.pixels.size(), std::size_t(kScreenBytes));
    std::vector<std::uint8_t> expected;
    for (const std::uint8_t index : run.pixels)
        for (std::size_t c = 0; c < 3; ++c) {
            const int v = run.palette[3 * index + c];
            expected.push_back(std::uint8_t((v << 2) | (v >> 4)));
        }
    EXPECT_TRUE(png->rgb == expected);
}

TEST(Png, DumpInTextModeShowsTheTextScreenInTheTextColours) {
    test::GameFolder folder;
    HeadlessPlatform platform({}, 0);
    GameSession session(platform);
    Game& g = session.game();
    g.display.mode = ScreenMode::Text;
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
    int inked = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::array<std::uint8_t, 3> colour = rgbAt(*png, x, y);
            EXPECT_TRUE(colour == blue || colour == yellow) << x << "," << y;
            inked += colour == yellow;
        }
    EXPECT_GT(inked, 10) << "the letter H";
    EXPECT_EQ(rgbAt(*png, 8, 0), black);
    EXPECT_EQ(rgbAt(*png, 639, 199), black);
}

}  // namespace
}  // namespace contraband
