#pragma once
// Text in the game's 8x8 font: plain at 8x8, and scaled, outlined and
// shadowed for titles.

#include <string_view>
#include <vector>

#include "canvas.h"

namespace datagen {

// A one-bit shape, used to outline and shadow whatever was drawn into it.
struct Mask {
    int width = 0, height = 0;
    std::vector<bool> bits;
    Mask(int w, int h) : width(w), height(h), bits(std::size_t(w * h)) {}
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bits[std::size_t(y * width + x)];
    }
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) bits[std::size_t(y * width + x)] = true;
    }
    // Every pixel within `radius` (square) of a set pixel.
    Mask grown(int radius) const;
};

int textWidth(std::string_view text, int scaleX = 1, int spacing = 0);
// The blank columns before the first inked one of `text` at 8x8 (its first letter's bearing).
int leadingBlank(std::string_view text);
// `text` at 8x8 cells (times the scales), pixel (x, y) the top-left of the first cell.
Mask textMask(std::string_view text, int scaleX, int scaleY, int spacing = 0);
void stamp(Canvas& c, const Mask& m, int x, int y, const Paint& p);

void drawText(Canvas& c, int x, int y, std::string_view text, const Paint& p, int scaleX = 1,
              int scaleY = 1);
// Centred on column `centreX`.
void drawTextCentred(Canvas& c, int centreX, int y, std::string_view text, const Paint& p,
                     int scaleX = 1, int scaleY = 1);

struct TitleStyle {
    int scaleX = 3, scaleY = 3;
    Paint fill;
    int outline;
    int shadow;  // drawn below and right of the outline
    int shadowOffset = 2;
    int spacing = 0;  // extra pixels between letters
};
// A title centred on `centreX`, its top at `y`.
void drawTitle(Canvas& c, int centreX, int y, std::string_view text, const TitleStyle& style);

}  // namespace datagen
