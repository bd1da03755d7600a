// The text screen left up when the program ends: a framed farewell in rows
// 1 to 7; the rest is empty, since the system's prompt follows from row 8.

#include <string_view>

#include "pictures.h"
#include "presentation/display.h"

namespace datagen {
namespace {

using contraband::kTextRows;
using contraband::kWideColumns;

constexpr std::uint8_t kPlain = 0x07;
constexpr std::uint8_t kFrame = 0x06;   // brown
constexpr int kLeft = 10, kRight = 71;  // the frame's columns, from 1

void put(TextScreen& s, int row, int column, unsigned char ch, std::uint8_t attribute) {
    const auto cell = std::size_t(((row - 1) * kWideColumns + column - 1) * 2);
    s[cell] = ch;
    s[cell + 1] = attribute;
}

void putCentred(TextScreen& s, int row, std::string_view text, std::uint8_t attribute) {
    const int first = (kLeft + kRight) / 2 - int(text.size()) / 2 + 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        put(s, row, first + int(i), static_cast<unsigned char>(text[i]), attribute);
}

}  // namespace

TextScreen makeClosingText() {
    TextScreen s{};
    for (int row = 1; row <= kTextRows; ++row)
        for (int column = 1; column <= kWideColumns; ++column) put(s, row, column, ' ', kPlain);
    // The double-line frame of the PC character set.
    put(s, 1, kLeft, 0xC9, kFrame);
    put(s, 1, kRight, 0xBB, kFrame);
    put(s, 7, kLeft, 0xC8, kFrame);
    put(s, 7, kRight, 0xBC, kFrame);
    for (int column = kLeft + 1; column < kRight; ++column) {
        put(s, 1, column, 0xCD, kFrame);
        put(s, 7, column, 0xCD, kFrame);
    }
    for (int row = 2; row <= 6; ++row) {
        put(s, row, kLeft, 0xBA, kFrame);
        put(s, row, kRight, 0xBA, kFrame);
    }
    putCentred(s, 2, "C O N T R A B A N D", 0x0E);
    putCentred(s, 4, "Thanks for dealing. The streets won't forget you.", 0x0F);
    putCentred(s, 5, "Prices never sleep: come back soon.", 0x0B);
    putCentred(s, 6, "Stay out of trouble!", 0x0C);
    return s;
}

}  // namespace datagen
