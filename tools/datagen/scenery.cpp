/*
 * Paints the backgrounds and details that several pictures share, straight onto the canvas.
 * Gradients turn a pixel's place in its rectangle into a ramp position and leave the dithering to
 * the ramp. Stars, windows and glints take their variety from hashes of a seed and a position or
 * counter, not from a running generator, so no call affects the next.
 */
#include "scenery.h"

#include <cmath>
#include <cstdlib>

namespace datagen {

void skyGradient(Canvas& c, int y1, int y2, Ramp ramp, double tTop, double tBottom) {
    // At least 1, so a gradient of a single row does not divide by zero.
    const double span = std::max(1, y2 - y1);
    fillRect(c, 0, y1, kScreenWidth - 1, y2, [&](int x, int y) {
        return ramp.at(tTop + (tBottom - tTop) * (y - y1) / span, x, y);
    });
}

void shadedBox(Canvas& c, int x1, int y1, int x2, int y2, Ramp ramp, double tLeft, double tRight) {
    const double span = std::max(1, x2 - x1);
    fillRect(c, x1, y1, x2, y2, [&](int x, int y) {
        return ramp.at(tLeft + (tRight - tLeft) * (x - x1) / span, x, y);
    });
}

void scatterStars(Canvas& c, int y1, int y2, int count, std::uint32_t seed, int dim, int bright) {
    for (int i = 0; i < count; ++i) {
        const int x = int(hash(seed, i, 1) % kScreenWidth);
        const int y = y1 + int(hash(seed, i, 2) % std::uint32_t(y2 - y1 + 1));
        c.set(x, y, i % 5 == 0 ? bright : dim);
    }
}

void drawWindows(Canvas& c, int x1, int y1, int x2, int y2, const WindowGrid& g) {
    // Only whole windows are drawn; one that would cross the far edge is left out. Both pitches
    // must be positive for the loops to end.
    for (int y = y1; y + g.height - 1 <= y2; y += g.pitchY)
        for (int x = x1; x + g.width - 1 <= x2; x += g.pitchX) {
            const bool lit = int(hash(g.seed, x, y) % 100) < g.litPercent;
            fillRect(c, x, y, x + g.width - 1, y + g.height - 1, lit ? g.lit : g.dark);
        }
}

void waterGlints(Canvas& c, int y1, int y2, int centreX, int spread, int colour,
                 std::uint32_t seed) {
    for (int y = y1; y <= y2; y += 2) {
        const double depth = double(y - y1 + 1) / (y2 - y1 + 1);
        const int n = 3 + int(depth * 6);
        for (int i = 0; i < n; ++i) {
            const int offset = int(hash(seed, y, i) % std::uint32_t(2 * spread + 1)) - spread;
            const int x = centreX + int(offset * (0.4 + depth));
            // Glints lengthen towards the viewer and shorten away from the centre. At the full
            // spread 6 is taken off, so a distant one of 2 + 3 + 0 - 6 = -1 is not drawn.
            const int length = 2 + int(hash(seed, y, i + 99) % 6) + int(depth * 6) -
                               std::abs(offset) * 6 / std::max(1, spread);
            if (length > 1) hline(c, x - length / 2, x + length / 2, y, colour);
        }
    }
}

}  // namespace datagen
