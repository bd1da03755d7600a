/*
 * Builds a picture's colour table and picks dithered shades from it. A new table begins with the
 * fixed interface colours, and each ramp then claims the next free run of entries, so runs do not
 * overlap and earlier ones are not overwritten. A ramp holds only indices, so it makes sense only
 * with the table that issued it. Drawing code asks it for a shade by position and pixel, and the
 * threshold matrix settles which of two neighbouring entries that pixel gets.
 */
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace datagen {
namespace {

// The sixteen text colours first, so any text colour reads on black; then the
// title's gold, the grey the best-dealer screen prints in, and the panels' colours.
constexpr std::array<Rgb, ui::kSegmentSize> kInterfaceSegment = {{
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},  // text colours
    {16, 7, 0},   {28, 15, 1},  {41, 25, 3},  {52, 37, 8},  {60, 50, 18}, {63, 61, 40},  // gold
    {22, 3, 5},                                                            // title outline
    {46, 46, 50},                                                          // light grey
    {2, 3, 10},   {6, 9, 21},   {11, 16, 31}, {19, 26, 43}, {33, 41, 57},  // panel steel
    {60, 54, 32},                                                          // key cap
    {24, 52, 63},                                                          // cyan accent
    {58, 14, 10},                                                          // red accent
    {30, 23, 8},                                                           // key cap shadow
    {62, 60, 50},                                                          // cream
}};

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint8_t blend(std::uint8_t a, std::uint8_t b, double t) {
    return std::uint8_t(std::lround(a + (b - a) * t));
}

}  // namespace

// Masking with 3 repeats the matrix every four pixels and keeps the index valid for negative
// coordinates too.
int bayer(int x, int y) {
    return kBayer[y & 3][x & 3];
}

// With 24 entries, t = 0.5 gives position 11.5; the fraction times 16 is 8, which beats thresholds
// 0 to 7, so half the pixels get entry 12 and half entry 11. At t = 1 the fraction is 0 and the
// last entry is used alone.
int Ramp::at(double t, int x, int y) const {
    const double position = std::clamp(t, 0.0, 1.0) * (count - 1);
    const int base = int(std::floor(position));
    const double fraction = position - base;
    return (*this)[base + (fraction * 16 > bayer(x, y) + 0.5 ? 1 : 0)];
}

Palette::Palette() {
    for (std::size_t i = 0; i < ui::kSegmentSize; ++i) entries_[i] = kInterfaceSegment[i];
}

Ramp Palette::ramp(std::initializer_list<Rgb> stops, int count) {
    // Checked before anything is written, so a failed request leaves the table as it was.
    if (next_ + count > 256) throw std::runtime_error("colour table full");
    const std::vector<Rgb> s(stops);
    for (int i = 0; i < count; ++i) {
        // Position measured in stops; a single entry takes the first stop and avoids dividing by
        // zero.
        const double t = count == 1 ? 0 : double(i) * double(s.size() - 1) / (count - 1);
        const std::size_t k = std::min(std::size_t(t), s.size() - 1);
        const Rgb a = s[k], b = s[std::min(k + 1, s.size() - 1)];
        const double f = t - double(k);
        entries_[std::size_t(next_ + i)] = {blend(a.red, b.red, f), blend(a.green, b.green, f),
                                            blend(a.blue, b.blue, f)};
    }
    const Ramp r{next_, count};
    next_ += count;
    return r;
}

}  // namespace datagen
