/*
 * Prints through the text console and checks pixels, text cells and the cursor. Rows and columns
 * count from 1 and a graphics cell is 8 by 8 pixels, so row r starts at y = (r - 1) * 8. Many
 * tests first fill the picture with a colour that text does not use, so that what was drawn,
 * cleared, moved or left alone can be told apart. The cases build on two rules: an item that does
 * not fit the rest of its row starts on the next, and a line end at the bottom of the text window
 * scrolls that window only.
 */
#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"

namespace contraband::test {
namespace {

TEST(ConsoleMode, Graphics320StartsCleanWithTheDefaultColours) {
    ConsoleRig rig;
    // Picture, colour table, window and text colour are all changed first, so a value left over
    // from before would show.
    rig.display.pixels.fill(9);
    rig.display.colourTable[3] = {1, 2, 3};
    rig.console.text.setTextWindow(5, 10);
    rig.console.text.setColor(4);
    rig.console.text.setScreenMode(ScreenMode::Graphics320);
    EXPECT_EQ(rig.pixelAt(100, 100), 0);
    EXPECT_EQ(rig.display.colourTable, defaultColourTable());
    EXPECT_EQ(rig.display.textColour, 15);
    EXPECT_EQ(rig.display.textWindow.top, 1);
    EXPECT_EQ(rig.display.textWindow.bottom, 24);
    EXPECT_EQ(rig.cursor(), std::pair(1, 1));
}

// The rig starts in the 320 mode, which has 40 columns; the 640 mode leaves 80.
TEST(ConsoleMode, TextModeTakesTheColumnsOfTheModeBefore) {
    ConsoleRig rig;
    rig.console.text.setScreenMode(ScreenMode::Text);
    EXPECT_EQ(rig.display.textColumns, 40);
    rig.console.text.setScreenMode(ScreenMode::Graphics640);
    rig.console.text.setScreenMode(ScreenMode::Text);
    EXPECT_EQ(rig.display.textColumns, 80);
    // A cell is two bytes, the character and then its colour attribute.
    EXPECT_EQ(rig.display.textScreen[0], ' ');
    EXPECT_EQ(rig.display.textScreen[1], 7);

    // Text written in the text mode lands in its cells, 80 to a row.
    rig.console.text.locate(3, 79);
    // Sixteen characters do not fit from column 79, so the text moves to the start of row 4, which
    // is cell 3 * 80. Its line end then leads to row 5.
    rig.console.text.printText("ERROR IN FILE!!!", true);
    EXPECT_EQ(rig.display.textScreen[(3 * 80) * 2], 'E');
    EXPECT_EQ(rig.display.textScreen[(3 * 80 + 15) * 2], '!');
    EXPECT_EQ(rig.display.textScreen[(3 * 80 + 15) * 2 + 1], 7);
    EXPECT_EQ(rig.cursor(), std::pair(5, 1));
}

// Pixels of the cell that the glyph leaves unset become colour 0; they do not keep the 200. Cells
// 5 and 6 cover x = 32 to 47, and the pixels at 31 and 48 are just outside.
TEST(ConsoleText, CharactersFillTheirWholeCell) {
    ConsoleRig rig;
    rig.display.pixels.fill(200);
    rig.console.text.setColor(33);
    rig.console.text.locate(3, 5);
    rig.console.text.printText("Hi", false);
    EXPECT_TRUE(rig.cellIs(3, 5, 'H', 33));
    EXPECT_TRUE(rig.cellIs(3, 6, 'i', 33));
    EXPECT_EQ(rig.pixelAt(4 * 8 - 1, 2 * 8), 200);  // the picture beside the text stays
    EXPECT_EQ(rig.pixelAt(6 * 8, 2 * 8), 200);
    EXPECT_EQ(rig.cursor(), std::pair(3, 7));
}

// Column 41 means that the row is full but the cursor has not moved down yet. " 1234 " from column
// 35 ends exactly at 40 and leaves the cursor there; a line end then moves down one row, not two.
TEST(ConsoleText, FitRuleAndTheFortyFirstColumn) {
    struct Case {
        int column;
        std::string text;
        bool endLine;
        std::pair<int, int> itemStart;  // row, column of the first character
        std::pair<int, int> cursorAfter;
    };
    const std::string forty(40, 'x');
    const Case cases[] = {
        // A price after "$" at column 34 fits up to column 40 and stays on the row.
        {35, " 1234 ", false, {5, 35}, {5, 41}},
        // One more digit does not fit: a line end comes first.
        {35, " 12345 ", false, {6, 1}, {6, 8}},
        // Exactly forty characters with a line end leave no empty row.
        {1, forty, true, {5, 1}, {6, 1}},
        // From column 1 an over-long item runs on to the next row.
        {1, forty + "ab", false, {5, 1}, {6, 3}},
        // An empty text with a line end is just a line end.
        {12, "", true, {5, 12}, {6, 1}},
    };
    for (const Case& c : cases) {
        ConsoleRig rig;
        rig.console.text.locate(5, c.column);
        rig.console.text.printText(c.text, c.endLine);
        // An empty text has no first character to look for.
        if (!c.text.empty()) {
            EXPECT_TRUE(rig.cellIs(c.itemStart.first, c.itemStart.second, c.text[0], 15)) << c.text;
        }
        EXPECT_EQ(rig.cursor(), c.cursorAfter) << c.text;
    }
}

// The prompt has 42 characters: 40 on row 23, then "?" and a blank on row 24, which puts the
// cursor at column 3. Row 24 is still inside the window, so nothing scrolls.
TEST(ConsoleText, TheLongBuyPromptWrapsAfterFortyCharacters) {
    ConsoleRig rig;
    rig.console.text.setTextWindow(21, 24);
    rig.console.text.locate(23, 1);
    rig.console.text.printText("How many batch of 100 acids ya wanna buy? ", false);
    EXPECT_EQ(rig.row(23), paddedRow("How many batch of 100 acids ya wanna buy"));
    EXPECT_EQ(rig.row(24), paddedRow("?"));
    EXPECT_EQ(rig.cursor(), std::pair(24, 3));
}

// A positive number has a blank in place of its sign. The two blanks before .5 are the one
// trailing -3 and the one for the missing sign.
TEST(ConsoleText, NumbersCarryTheirSignAndTrailingBlank) {
    ConsoleRig rig;
    rig.console.text.printText("$", false);
    rig.console.text.printNumber(std::int32_t{100}, false);
    rig.console.text.printNumber(-3.0f, false);
    rig.console.text.printNumber(0.5f, true);
    EXPECT_EQ(rig.row(1), paddedRow("$ 100 -3  .5"));
    EXPECT_EQ(rig.cursor(), std::pair(2, 1));
}

TEST(ConsoleText, ALineEndOnTheBottomRowScrollsOnlyTheWindow) {
    ConsoleRig rig;
    // Each pixel holds its own y, so after a scroll its value tells which line it came from.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            rig.display.pixel(x, y) = static_cast<std::uint8_t>(y);
    rig.console.text.setTextWindow(21, 24);
    rig.console.text.locate(24, 1);
    rig.console.text.printText("last", true);

    EXPECT_EQ(rig.cursor(), std::pair(24, 1));
    EXPECT_EQ(rig.pixelAt(7, 159), 159);    // above the window
    EXPECT_EQ(rig.pixelAt(300, 160), 168);  // the picture moved up with the text
    EXPECT_EQ(rig.pixelAt(300, 183), 191);
    EXPECT_TRUE(rig.cellIs(23, 1, 'l', 15));
    EXPECT_EQ(rig.row(24), paddedRow(""));  // the new bottom row is colour 0
    EXPECT_EQ(rig.pixelAt(0, 192), 192);    // row 25 lies outside the window
}

TEST(ConsoleText, ScrollingFromRowTwentyFiveAndInAOneRowWindow) {
    ConsoleRig rig;
    rig.display.pixels.fill(5);
    rig.console.text.locate(25, 1);
    rig.console.text.lineEnd();  // below the window: the window 1..24 scrolls
    EXPECT_EQ(rig.cursor(), std::pair(24, 1));
    EXPECT_EQ(rig.pixelAt(0, 24 * 8 - 1), 0);
    EXPECT_EQ(rig.pixelAt(0, 24 * 8), 5);

    // A window of one row has no row to move up, so scrolling just blanks it. The line above it, y
    // = 15, stays.
    rig.console.text.setTextWindow(3, 3);
    rig.console.text.printText("one", true);
    EXPECT_EQ(rig.row(3), paddedRow(""));
    EXPECT_EQ(rig.pixelAt(0, 2 * 8 - 1), 5);
    EXPECT_EQ(rig.cursor(), std::pair(3, 1));
}

// Clearing the window stops at its edges, y = 160 and 191. Clearing the screen reaches beyond
// them, but the cursor still goes to the top row of the window, not to row 1.
TEST(ConsoleText, ClearingTheWindowAndTheScreen) {
    ConsoleRig rig;
    rig.display.pixels.fill(7);
    rig.console.text.setTextWindow(21, 24);
    rig.console.text.locate(22, 9);
    rig.console.text.clearTextWindow();
    EXPECT_EQ(rig.pixelAt(319, 159), 7);
    EXPECT_EQ(rig.pixelAt(0, 160), 0);
    EXPECT_EQ(rig.pixelAt(319, 191), 0);
    EXPECT_EQ(rig.pixelAt(0, 192), 7);
    EXPECT_EQ(rig.cursor(), std::pair(21, 1));

    rig.console.text.locate(2, 2);
    rig.console.text.clearScreen();
    EXPECT_EQ(rig.pixelAt(0, 0), 0);
    EXPECT_EQ(rig.pixelAt(0, 199), 0);
    EXPECT_EQ(rig.cursor(), std::pair(21, 1));
}

// The column is (40 - length) / 2 + 1, rounded down: 9 characters give 15 + 1 = 16. Longer texts
// than a row start at column 1 and only their first 40 characters are on row 8.
TEST(ConsoleText, CenteredTextStartsAtItsColumn) {
    const struct {
        std::size_t length;
        int column;
    } cases[] = {{8, 17}, {9, 16}, {1, 20}, {40, 1}, {41, 1}, {60, 1}};
    for (const auto& c : cases) {
        ConsoleRig rig;
        rig.console.text.printCentered(std::string(c.length, 'm'), 8);
        EXPECT_EQ(rig.row(8), paddedRow(std::string(std::size_t(c.column - 1), ' ') +
                                        std::string(std::min<std::size_t>(c.length, 40), 'm')))
            << c.length;
        EXPECT_TRUE(rig.cellIs(8, c.column, 'm', 15)) << c.length;
    }
}

TEST(ConsoleColours, RestoringTheDefaultColourTable) {
    ConsoleRig rig;
    // Blanks the whole table, so each entry has to be restored for the comparison to hold.
    rig.display.colourTable.fill({});
    rig.console.text.restoreDefaultPalette();
    EXPECT_EQ(rig.display.colourTable, defaultColourTable());
}

}  // namespace
}  // namespace contraband::test
