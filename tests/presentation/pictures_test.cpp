// Picture, colour-table and text-screen files, and the ways of showing them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/scenario.h"

namespace contraband {
namespace {

using test::imageFile;

// gtest builds this fixture anew for each test, so every test has its own folder object and rig
// and writes the files it needs itself.
class PicturesTest : public ::testing::Test {
  protected:
    // A picture whose pixel i holds (i * 7 + 3) mod 256, and a colour table whose
    // byte i holds i + 64, so every component has bits above the sixth.
    void writeSamplePictureAndPalette(const std::string& name) {
        std::string picture(64000, 0), palette(768, 0);
        // The cast keeps the low eight bits. As 7 is odd, each run of 256 pixels holds every value
        // once, so a copy shifted by less than 256 pixels is noticed.
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = char(i * 7 + 3);
        for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = char(i + 64);
        folder.write(name + ".000", imageFile(picture));
        folder.write(name + ".plt", imageFile(palette));
    }

    // The order of these members matters: inFolder takes folder, and platform and g refer into
    // rig, so each stands after what it uses. They are destroyed in reverse.
    test::GameFolder folder;
    test::InGameFolder inFolder{folder};
    test::GameRig rig{"", 0};
    HeadlessPlatform& platform = rig.platform;
    Game& g = rig.g;
};

// The picture has to be shown first, since applyPalette then puts the 768 bytes of the table over
// its first pixels.
TEST_F(PicturesTest, ColourTableComesFromTheLowSixBitsAndLeavesItsBytesOnTop) {
    writeSamplePictureAndPalette("sample");
    g.state.pictureName = "sample";
    g.pictures.showPicture();
    g.pictures.applyPalette();
    for (std::size_t i = 0; i < 256; ++i) {
        // Entry i takes bytes 3i to 3i + 2. For entry 1 the red byte is 3 + 64 = 67, and 67 & 63
        // leaves 3.
        const Rgb expected{std::uint8_t((3 * i + 64) & 63), std::uint8_t((3 * i + 65) & 63),
                           std::uint8_t((3 * i + 66) & 63)};
        ASSERT_EQ(g.display.colourTable[i], expected) << "entry " << i;
    }
    for (std::size_t i = 0; i < 768; ++i) ASSERT_EQ(g.display.pixels[i], std::uint8_t(i + 64));
    EXPECT_EQ(g.display.pixels[768], std::uint8_t(768 * 7 + 3));  // the picture resumes
}

// Here even the first 768 pixels must belong to the picture, although the colour table was loaded
// as well.
TEST_F(PicturesTest, PictureWithPaletteKeepsThePictureInTheTopRows) {
    writeSamplePictureAndPalette("sample");
    g.state.pictureName = "sample";
    g.pictures.showPictureWithPalette();
    for (std::size_t i = 0; i < 64000; ++i) ASSERT_EQ(g.display.pixels[i], std::uint8_t(i * 7 + 3));
    // The last entry comes from bytes 765 to 767 and is 61, 62, 63, which shows that the table was
    // read to its end.
    EXPECT_EQ(g.display.colourTable[255], (Rgb{(765 + 64) & 63, (766 + 64) & 63, (767 + 64) & 63}));
}

TEST_F(PicturesTest, BlackoutKeepsThePixels) {
    writeSamplePictureAndPalette("sample");
    g.state.pictureName = "sample";
    g.pictures.showPaletteThenPicture();
    // This is a copy, so the blackout cannot change what it is compared with.
    const auto pixels = g.display.pixels;
    g.pictures.blackoutPalette();
    EXPECT_EQ(g.display.pixels, pixels);
    EXPECT_TRUE(std::all_of(g.display.colourTable.begin(), g.display.colourTable.end(),
                            [](const Rgb& c) { return c == Rgb{}; }));
}

// The palette of a frame is flat, three bytes an entry, and an entry is black only when all three
// are 0.
bool entryBlack(const ShownFrame& shown, int entry) {
    const std::uint8_t* rgb = shown.frame().palette + 3 * entry;
    return rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0;
}

TEST_F(PicturesTest, FadeShowsTheInterfaceColoursComingInOneAStep) {
    writeSamplePictureAndPalette("sample");
    g.state.pictureName = "sample";
    g.pictures.blackoutPalette();
    // Frames are kept from here on, so kept[0] is the first frame of the fade. The log also holds
    // earlier frames and is therefore read from shownBefore.
    platform.keepFrames();
    const std::size_t shownBefore = platform.presentedFrames().size();
    const double before = platform.virtualSeconds();
    g.pictures.fadeInPalette();

    const double step = kFadeStepRounds * kPauseRoundSeconds;
    const std::vector<ShownFrame>& kept = platform.keptFrames();
    const std::vector<PresentedFrame>& log = platform.presentedFrames();
    ASSERT_EQ(kept.size(), std::size_t(kFadeSteps));
    ASSERT_EQ(log.size() - shownBefore, std::size_t(kFadeSteps));
    int newest = -1;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // The skipped entry takes no step of its own: newest moves straight past it. If it were
        // entry 2, the steps would light 0, 1, 3 and so on.
        if (++newest == kFadeSkippedEntry) ++newest;
        EXPECT_NEAR(log[shownBefore + k].seconds - before, double(k) * step, 1e-9) << "step " << k;
        for (int i = 0; i < 256; ++i) {
            const bool faded = i <= newest && i != kFadeSkippedEntry;
            // Black can only mean not faded in: the three bytes of a sample entry are consecutive
            // numbers modulo 64, so at most one of them is 0.
            EXPECT_EQ(entryBlack(kept[k], i), !faded) << "step " << k << ", entry " << i;
        }
    }
    EXPECT_EQ(newest, kInterfaceColours - 1);
    // The first frame appears at time 0 and the last one step before the end, so the last step is
    // waited out too.
    EXPECT_NEAR(platform.virtualSeconds() - before, kFadeSteps * step, 1e-9);
}

TEST_F(PicturesTest, ShortFilesLoadWhatTheyHold) {
    // The 9 marks what no file has written. The picture changes pixels 0 to 2 only, and entry 1 of
    // the colours takes bytes 3 to 5, which still hold 9.
    g.display.pixels.fill(9);
    folder.write("short.000",
                 imageFile(std::string{1, 2, 3}, 64000));  // length field larger than the file
    folder.write("short.plt", imageFile(std::string{60, 61, 62}));  // one colour entry only
    g.state.pictureName = "short";
    g.pictures.showPicture();
    EXPECT_EQ(g.display.pixels[2], 3);
    EXPECT_EQ(g.display.pixels[3], 9);
    g.pictures.applyPalette();
    EXPECT_EQ(g.display.colourTable[0], (Rgb{60, 61, 62}));
    EXPECT_EQ(g.display.colourTable[1], (Rgb{9, 9, 9}));  // read from what the screen held
}

TEST_F(PicturesTest, DataPastTheScreenIsLost) {
    // Drawn one row down, 65000 bytes would run 320 + 65000 - 64000 = 1320 bytes past the last
    // pixel.
    folder.write("big.000", imageFile(std::string(65000, 5)));
    g.state.pictureName = "big";
    g.display.pixels.fill(1);
    // What lies beside the pixels must come through untouched.
    g.display.colourTable.fill(Rgb{7, 8, 9});
    g.display.textScreen.fill(6);
    const Display before = g.display;
    const std::vector<std::uint8_t> loaded = g.pictures.loadPicture();
    g.pictures.drawPictureAt(loaded, kScreenWidth);
    EXPECT_TRUE(std::all_of(g.display.pixels.begin(), g.display.pixels.begin() + kScreenWidth,
                            [](std::uint8_t p) { return p == 1; }));
    EXPECT_TRUE(std::all_of(g.display.pixels.begin() + kScreenWidth, g.display.pixels.end(),
                            [](std::uint8_t p) { return p == 5; }));
    EXPECT_EQ(g.display.colourTable, before.colourTable);
    EXPECT_EQ(g.display.textScreen, before.textScreen);
    EXPECT_EQ(g.display.textWindow.top, before.textWindow.top);
    EXPECT_EQ(g.display.textColour, before.textColour);
}

TEST_F(PicturesTest, AFileThatCannotBeReadStopsWithFileNotFound) {
    // A folder standing where the picture should be cannot be read as one either.
    std::filesystem::create_directory(folder.path() / "folder.000");
    for (const auto& [name, reason] : {std::pair("nowhere", "No such file or directory"),
                                       std::pair("folder", "it is a folder")}) {
        g.state.pictureName = name;
        // Capturing has to start before the call and end with GetCapturedStderr in each round, as
        // gtest allows one capture of stderr at a time.
        testing::internal::CaptureStderr();
        const Ending end = rig.play([&] { g.pictures.showPicture(); });
        EXPECT_EQ(end.kind, Ending::Kind::Error) << name << ": an unreadable picture must stop";
        EXPECT_EQ(end.status, 1) << name;
        EXPECT_EQ(end.error, "File not found") << name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "contraband: cannot read " + std::string(name) + ".000: " + reason + "\n");
    }
}

TEST_F(PicturesTest, TextScreenFileFillsTheTextScreen) {
    std::string cells(4000, 0);
    // Even bytes are characters and odd ones attributes. All stay below 0x80, so the comparison
    // holds whether char is signed or not.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = char(i % 2 ? 0x1E : 'A' + i % 26);
    folder.write("outro2.000", imageFile(cells));
    g.pictures.showTextScreen();
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), g.display.textScreen.begin()));
}

}  // namespace
}  // namespace contraband
