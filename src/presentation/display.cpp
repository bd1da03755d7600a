/*
 * Supplies the colour tables of the display and flattens colour entries into bytes. The 256-entry
 * table starts with the sixteen text colours, goes on with sixteen greys and then the blocks of
 * hues. Both tables are built on the first call and handed out by reference, so callers share one
 * constant copy that lasts until the program ends.
 */
#include "presentation/display.h"

namespace contraband {
namespace {

std::array<Rgb, 256> buildDefaultColourTable() {
    std::array<Rgb, 256> table{};
    const std::array<Rgb, 16> ega = textModeColours();
    for (std::size_t i = 0; i < 16; ++i) table[i] = ega[i];
    const std::uint8_t greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (std::size_t i = 0; i < 16; ++i) table[16 + i] = {greys[i], greys[i], greys[i]};

    // Nine blocks of 24 hues; each runs blue, magenta, red, yellow, green, cyan and back.
    struct Block {
        // low and high bound the components of a block, and q1 to q3 are the steps between them,
        // in rising order.
        std::uint8_t high, low, q1, q2, q3;
    };
    // From row to row the high value falls, and within a row the low value rises towards it, which
    // makes the hues paler.
    const Block blocks[9] = {{63, 0, 16, 31, 47}, {63, 31, 39, 47, 55}, {63, 45, 49, 54, 58},
                             {28, 0, 7, 14, 21},  {28, 14, 17, 21, 24}, {28, 20, 22, 24, 26},
                             {16, 0, 4, 8, 12},   {16, 8, 10, 12, 14},  {16, 11, 12, 13, 15}};
    // The hues follow the 16 text colours and 16 greys; nine blocks of 24 end at 32 + 216 = 248.
    std::size_t index = 32;
    for (const Block& b : blocks) {
        // NOLINTNEXTLINE(readability-identifier-naming): capitals stand out in the table below
        const std::uint8_t H = b.high, L = b.low, a = b.q1, m = b.q2, c = b.q3;
        // One component moves at a time, in four steps from one corner colour to the next. In the
        // first block entry 32 is {0, 0, 63}, entry 36 is {63, 0, 63} and entry 40 is {63, 0, 0}.
        const Rgb run[24] = {{L, L, H}, {a, L, H}, {m, L, H}, {c, L, H}, {H, L, H}, {H, L, c},
                             {H, L, m}, {H, L, a}, {H, L, L}, {H, a, L}, {H, m, L}, {H, c, L},
                             {H, H, L}, {c, H, L}, {m, H, L}, {a, H, L}, {L, H, L}, {L, H, a},
                             {L, H, m}, {L, H, c}, {L, H, H}, {L, c, H}, {L, m, H}, {L, a, H}};
        for (const Rgb& rgb : run) table[index++] = rgb;
    }
    return table;  // 248..255 stay black
}

}  // namespace

std::array<std::uint8_t, 768> packColours(std::span<const Rgb> entries) {
    std::array<std::uint8_t, 768> bytes{};
    // The second bound keeps a longer span from writing past the 768 bytes; a shorter one leaves
    // zeros behind it.
    for (std::size_t i = 0; i < entries.size() && i < 256; ++i) {
        bytes[3 * i] = entries[i].red;
        bytes[3 * i + 1] = entries[i].green;
        bytes[3 * i + 2] = entries[i].blue;
    }
    return bytes;
}

const std::array<Rgb, 256>& defaultColourTable() {
    static const std::array<Rgb, 256> table = buildDefaultColourTable();
    return table;
}

const std::array<Rgb, 16>& textModeColours() {
    // Components run from 0 to 63. Entry 6 has green 21 rather than 42, which makes it brown
    // instead of dark yellow.
    static const std::array<Rgb, 16> colours = {{{0, 0, 0},
                                                 {0, 0, 42},
                                                 {0, 42, 0},
                                                 {0, 42, 42},
                                                 {42, 0, 0},
                                                 {42, 0, 42},
                                                 {42, 21, 0},
                                                 {42, 42, 42},
                                                 {21, 21, 21},
                                                 {21, 21, 63},
                                                 {21, 63, 21},
                                                 {21, 63, 63},
                                                 {63, 21, 21},
                                                 {63, 21, 63},
                                                 {63, 63, 21},
                                                 {63, 63, 63}}};
    return colours;
}

}  // namespace contraband
