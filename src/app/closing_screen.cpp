/*
 * Turns the top rows of the display's text memory into one string of UTF-8 characters and ANSI
 * escape sequences, and sends it to a stream. A cell is two bytes, the character code and then its
 * attribute. Each row is trimmed on the right, and the cells that remain go through the glyph
 * tables and the UTF-8 encoder, with a colour sequence put in wherever the attribute changes. The
 * string is complete before anything is written, so the stream gets it in one write and one flush.
 */
#include "app/closing_screen.h"

#include <array>
#include <cstdint>
#include <string>

namespace contraband {
namespace {

// Code page 437 as Unicode: the control codes and the upper half have glyphs of their own.
constexpr std::array<char16_t, 32> kLowGlyphs{
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
// Indexed by code - 0x80: code 0x80 is entry 0 and code 0xFF is entry 127, the no-break space.
constexpr std::array<char16_t, 128> kHighGlyphs{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Between them the ranges cover all 256 codes. Code 0 becomes a space and the other control codes
// become glyphs, so a cell holding 10 or 27 cannot move the terminal's cursor or start an escape
// sequence.
char16_t cp437ToUnicode(std::uint8_t code) {
    if (code < kLowGlyphs.size()) return kLowGlyphs[code];
    if (code == 0x7F) return 0x2302;
    if (code >= 0x80) return kHighGlyphs[code - 0x80];
    return code;
}

// Three bytes are enough because the tables hold no surrogates. The full block 0x2588 takes the
// last branch and becomes E2 96 88.
void appendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The display's colour order (blue first) against the terminal's (red first).
constexpr std::array<int, 8> kAnsiColour{0, 4, 2, 6, 1, 5, 3, 7};

// Foreground in the low four bits, background in the next three, blink in the top bit.
void appendAttribute(std::string& out, std::uint8_t attribute) {
    // Attribute 0x1E is foreground 14 on background 1: 90 + kAnsiColour[6] = 93 and 40 +
    // kAnsiColour[1] = 44, so the sequence is ESC[0;93;44m.
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    const int foregroundBase = foreground < 8 ? 30 : 90;
    // The leading 0 clears the previous attribute; without it a blinking cell would leave blink on
    // for the cells after it.
    out += "\x1b[0;" + std::to_string(foregroundBase + kAnsiColour[foreground & 7]) + ";" +
           std::to_string(40 + kAnsiColour[std::size_t(background)]);
    if (attribute & 0x80) out += ";5";
    out += "m";
}

// A blank on the black background shows nothing; leaving it out keeps a
// narrow terminal from wrapping the row.
bool showsNothing(std::uint8_t code, std::uint8_t attribute) {
    const bool blank = code == 0 || code == ' ' || code == 0xFF;
    return blank && ((attribute >> 4) & 0x07) == 0;
}

void appendRow(std::string& out, const std::uint8_t* cells) {
    // Only the blanks at the right end are dropped; those between characters keep their columns. A
    // row of nothing but such blanks ends at length 0 and gives just the reset and the line end.
    int length = kWideColumns;
    while (length > 0 && showsNothing(cells[2 * (length - 1)], cells[2 * (length - 1) + 1]))
        --length;
    // No attribute byte equals -1, so the first cell of a row writes its colours, which the end of
    // the row before has reset.
    int current = -1;
    for (int column = 0; column < length; ++column) {
        const std::uint8_t code = cells[2 * column];
        const std::uint8_t attribute = cells[2 * column + 1];
        if (attribute != current) appendAttribute(out, attribute);
        current = attribute;
        appendUtf8(out, cp437ToUnicode(code));
    }
    out += "\x1b[0m\n";
}

}  // namespace

void writeClosingScreenToTerminal(const Display& display, std::FILE* out) {
    // Homes the cursor and then clears the screen, so that row 0 lands on the top line.
    std::string text = "\x1b[H\x1b[2J";
    for (int row = 0; row < kClosingScreenRows; ++row)
        appendRow(text, display.textScreen.data() + row * kWideColumns * 2);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}

}  // namespace contraband
