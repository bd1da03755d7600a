#pragma once
// Pieces of scenery the pictures share: skies, stars, water, lit windows.

#include <cstdint>

#include "canvas.h"
#include "palette.h"

namespace datagen {

// Rows y1..y2 across the screen, from ramp position tTop to tBottom, dithered.
void skyGradient(Canvas& c, int y1, int y2, Ramp ramp, double tTop, double tBottom);
// A box lit from one side: ramp position tLeft at x1 to tRight at x2.
void shadedBox(Canvas& c, int x1, int y1, int x2, int y2, Ramp ramp, double tLeft, double tRight);
// `count` stars between rows y1 and y2, one in five bright.
void scatterStars(Canvas& c, int y1, int y2, int count, std::uint32_t seed, int dim, int bright);
// A grid of windows over a facade; about `litPercent` of them lit.
struct WindowGrid {
    int pitchX = 4, pitchY = 5, width = 2, height = 3;
    int lit, dark;
    int litPercent = 40;
    std::uint32_t seed = 1;
};
void drawWindows(Canvas& c, int x1, int y1, int x2, int y2, const WindowGrid& grid);
// Short horizontal glints on water, denser near `centreX`, in the given colour.
void waterGlints(Canvas& c, int y1, int y2, int centreX, int spread, int colour,
                 std::uint32_t seed);

}  // namespace datagen
