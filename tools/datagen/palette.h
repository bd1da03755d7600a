#pragma once
// Colour tables. Entries 0..33 are the interface segment shared by every
// picture (panels cut from one picture are drawn over the others, and the
// program prints in 15 and 23); each picture's own ramps follow from 34.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "canvas.h"
#include "presentation/display.h"

namespace datagen {

using contraband::Rgb;

// Interface colours, the same in every colour table.
namespace ui {
inline constexpr int kBlack = 0;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
inline constexpr int kGoldFirst = 16;  // six steps, dark bronze to pale yellow
inline constexpr int kGoldSteps = 6;
inline constexpr int kTitleOutline = 22;
inline constexpr int kLightGrey = 23;
inline constexpr int kPanelFirst = 24;  // five steps of the panel's blue steel
inline constexpr int kPanelSteps = 5;
inline constexpr int kPanelDeep = 24, kPanelDark = 25, kPanelFace = 26, kPanelLight = 27,
                     kPanelShine = 28;
inline constexpr int kKeyFace = 29;
inline constexpr int kCyan = 30;
inline constexpr int kRed = 31;
inline constexpr int kKeyShadow = 32;
inline constexpr int kCream = 33;
inline constexpr int kSegmentSize = 34;
}  // namespace ui

// A run of palette entries from dark to light (or any order the picture wants).
struct Ramp {
    int first = 0;
    int count = 1;
    int operator[](int i) const { return first + (i < 0 ? 0 : i >= count ? count - 1 : i); }
    // Position t in 0..1 along the ramp, ordered-dithered at pixel (x, y).
    int at(double t, int x, int y) const;
    Paint shade(double t) const {
        Ramp r = *this;
        return [r, t](int x, int y) { return r.at(t, x, y); };
    }
};

class Palette {
  public:
    Palette();
    // `count` entries blended through evenly spaced colour stops.
    Ramp ramp(std::initializer_list<Rgb> stops, int count);
    int colour(Rgb rgb) { return ramp({rgb}, 1).first; }
    const std::array<Rgb, 256>& entries() const { return entries_; }

  private:
    std::array<Rgb, 256> entries_{};
    int next_ = ui::kSegmentSize;
};

// The 4x4 ordered-dither threshold at a pixel, 0..15.
int bayer(int x, int y);

}  // namespace datagen
