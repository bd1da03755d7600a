/*
 * Plays short key scripts through the title, the main menu, the about picture and the way out, and
 * checks what is left on the screen when each script ends. Each run starts the game anew in the
 * test's folder, so a later screen is reached by a longer script, and "xx" at its front passes the
 * two title pictures. Pictures are compared by pixels and palette, refused keys by the tones in
 * the dump, and the closing screen by its text rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/picture_files.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

class StartAndExit : public ::testing::Test {
  protected:
    // Builds the expected screen: zeros everywhere except a rectangle of "misc" copied to `at`.
    // Both images are stored row by row, so with `at` at x 10, y 20, the pixel in row 1, column 2
    // of the art lands at 21 * kScreenWidth + 12. The art must fit on the screen at that place.
    std::vector<std::uint8_t> emptyScreenWith(Rect art, Point at) {
        std::vector<std::uint8_t> screen(kScreenBytes, 0);
        const std::vector<std::uint8_t> pixels = pictureRect("misc", art);
        for (int r = 0; r < art.height(); ++r)
            for (int c = 0; c < art.width(); ++c)
                screen[std::size_t((at.y + r) * kScreenWidth + at.x + c)] =
                    pixels[std::size_t(r * art.width() + c)];
        return screen;
    }

    void expectPicture(const RunResult& run, const std::string& name) {
        EXPECT_TRUE(run.pixels == picturePixels(name)) << name << " is not on the screen";
        EXPECT_TRUE(run.palette == paletteBytes(paletteOf(name))) << name << "'s colours are not";
    }

    // Counts only tones whose first value is 3000. The menu test also compares the number of all
    // tones, so a tone of another kind cannot pass unnoticed.
    int beeps(const RunResult& run) {
        int count = 0;
        for (std::size_t i = 0; i < run.dump["tones"].size(); ++i)
            if (run.dump["tones"][i][0].number() == 3000) ++count;
        return count;
    }

    GameFolder folder;
    InGameFolder inFolder{folder};
};

TEST_F(StartAndExit, TitleShowsTheFirstArtThenTheSecondAloneThenTheMainMenu) {
    using namespace panel_places;
    // Colours with no zero byte, so that any of them left in the top rows would show.
    std::string colours = {'\xfd', 0, 0, 0, 0, '\x00', '\x03'};
    // Fills 256 colours of three values each. The values run from 1 to 63 and start again: i = 62
    // gives 63 and i = 63 gives 1, so none is zero.
    for (int i = 0; i < 768; ++i) colours += char(1 + i % 63);
    folder.write("misc.plt", colours);
    // The fade brings in entries 0 to 33 of "misc" but 15; the rest stay black.
    std::array<Rgb, 256> faded{};
    const std::array<Rgb, 256> misc = paletteOf("misc");
    for (std::size_t i = 0; i <= 33; ++i)
        if (i != 15) faded[i] = misc[i];

    const RunResult first = runScript(folder, "");
    EXPECT_EQ(first.exit(), "keys-exhausted");
    EXPECT_TRUE(first.pixels == emptyScreenWith(kTitleArtA, kTitleArtAAt));
    EXPECT_TRUE(first.palette == paletteBytes(faded));

    // The same start with one key more, so the difference between the two virtual times is what
    // the step to the second art took.
    const RunResult second = runScript(folder, "x");
    EXPECT_TRUE(second.pixels == emptyScreenWith(kTitleArtB, kTitleArtBAt));
    EXPECT_TRUE(second.palette == paletteBytes(faded));
    // The empty screen stays up for the pause between the two pieces of art.
    EXPECT_GE(second.dump["virtualMs"].number() - first.dump["virtualMs"].number(),
              4000 * kPauseRoundSeconds * 1000);

    expectPicture(runScript(folder, "xx"), "main");
}

TEST_F(StartAndExit, MainMenuBeepsOnceForEachKeyItDoesNotUse) {
    struct Case {
        std::string keys;
        int beeps;
    };
    // Case counts: "s" starts a game but "S" is refused. The last script sends two bytes, and each
    // is refused with its own beep.
    const std::vector<Case> cases = {
        {"S", 1}, {"\\r", 1}, {"x", 1}, {"1", 1}, {"xA", 2}, {"\\x00\\x48", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        const RunResult run = runScript(folder, "xx" + c.keys);
        EXPECT_EQ(run.exit(), "keys-exhausted");
        EXPECT_EQ(beeps(run), c.beeps);
        EXPECT_EQ(run.dump["tones"].size(), std::size_t(c.beeps));
        expectPicture(run, "main");
    }
}

TEST_F(StartAndExit, AboutScreenLeadsBackToTheMainMenuOnAnyKey) {
    const RunResult about = runScript(folder, "xxa");
    expectPicture(about, "about");
    EXPECT_EQ(about.dump["tones"].size(), 0u);
    // "a" is tried too because it opens this screen from the menu; here it has to close it like
    // any other key.
    for (const std::string key : {"x", "a", "\\r"}) {
        SCOPED_TRACE("key " + key);
        expectPicture(runScript(folder, "xxa" + key), "main");
    }
}

TEST_F(StartAndExit, LeavesThroughTheClosingPictureToTheClosingText) {
    const std::string dealers = "SMITH,abc,100\n";
    folder.write("dealers.dat", dealers);

    expectPicture(runScript(folder, "xxq"), "outro");

    const RunResult end = runScript(folder, "xxqx");
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.exit(), "quit");
    EXPECT_EQ(end.dump["mode"].string(), "text");
    EXPECT_EQ(end.dump["cursor"][0].number(), 8);
    EXPECT_EQ(end.dump["cursor"][1].number(), 1);
    const std::vector<std::uint8_t> closing = fileData("outro2.000");
    // Screen rows count from 1 and the file's cells from 0. A cell takes two bytes and only the
    // first, its character, is compared: row 2 begins at byte 2 * kWideColumns.
    for (int r = 1; r <= kTextRows; ++r) {
        std::string expected;
        for (int c = 0; c < kWideColumns; ++c)
            expected += char(closing[std::size_t(2 * ((r - 1) * kWideColumns + c))]);
        EXPECT_EQ(end.row(r), expected) << "row " << r;
    }
    // Leaving without starting a game must keep the dealer file byte for byte.
    EXPECT_EQ(folder.read("dealers.dat"), dealers);
    EXPECT_FALSE(folder.exists("temp.dat"));
}

TEST_F(StartAndExit, ThousandsOfScreenChangesEndNormally) {
    std::string keys = "xx";
    // Each round opens and closes the about picture, 4000 changes in one run, so anything that
    // builds up with each change has room to show.
    for (int i = 0; i < 2000; ++i) keys += "ax";
    const RunResult run = runScript(folder, keys + "qx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.exit(), "quit");
    EXPECT_EQ(run.dump["mode"].string(), "text");
}

}  // namespace
}  // namespace contraband::test
