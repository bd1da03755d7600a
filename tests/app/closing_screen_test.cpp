/*
 * Sets cells of a text screen in memory, has the closing screen written to a temporary file and
 * compares the bytes read back, colour sequences included.
 */
#include "app/closing_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace contraband {
namespace {

// A cell is two bytes, code then attribute: row 1, column 2 lies at (80 + 2) * 2 = 164 and 165.
void putCell(Display& d, int row, int column, std::uint8_t code, std::uint8_t attribute) {
    const auto at = std::size_t((row * kWideColumns + column) * 2);
    d.textScreen[at] = code;
    d.textScreen[at + 1] = attribute;
}

// The int keeps EOF apart from a byte of 255.
std::string written(const Display& d) {
    std::FILE* file = std::tmpfile();
    writeClosingScreenToTerminal(d, file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    std::fclose(file);
    return text;
}

TEST(ClosingScreen, WritesSevenRowsInColourAndUtf8) {
    Display d;
    putCell(d, 0, 0, 'H', 0x1E);  // yellow on blue
    putCell(d, 0, 1, 'i', 0x1E);
    putCell(d, 1, 0, 0xC9, 0x0C);  // box corner, light red
    putCell(d, 1, 1, 0x01, 0x8A);  // smiling face, light green, blinking
    putCell(d, 1, 2, 0xE1, 0x8A);  // sharp s
    putCell(d, 3, 2, ' ', 0x40);   // a blank on red still shows
    putCell(d, 6, 0, '~', 0x07);
    putCell(d, 7, 0, 'X', 0x07);  // the prompt's row: never written

    // Attribute 0x1E is background 1 and foreground 14, giving 44 and 93; bit 7 of 0x8A adds the 5
    // for blinking. The blanks before the red cell in row 3 are written to keep its column, while
    // an empty row is only a reset.
    const std::string expected =
        "\x1b[H\x1b[2J"
        "\x1b[0;93;44mHi\x1b[0m\n"
        "\x1b[0;91;40m\u2554\x1b[0;92;40;5m\u263A\u00DF\x1b[0m\n"
        "\x1b[0m\n"
        "\x1b[0;30;40m\x20\x20\x1b[0;30;41m\x20\x1b[0m\n"
        "\x1b[0m\n"
        "\x1b[0m\n"
        "\x1b[0;37;40m~\x1b[0m\n";
    EXPECT_EQ(written(d), expected);
}

TEST(ClosingScreen, FullRowOfEightyCellsIsKept) {
    Display d;
    for (int column = 0; column < kWideColumns; ++column) putCell(d, 0, column, 0xCD, 0x07);
    const std::string text = written(d);
    std::string row;
    for (int column = 0; column < kWideColumns; ++column) row += "\u2550";
    EXPECT_NE(text.find("\x1b[0;37;40m" + row + "\x1b[0m\n"), std::string::npos);
}

}  // namespace
}  // namespace contraband
