/*
 * Turns shapes into palette indices on the canvas. Polygons and ellipses are cut into one
 * horizontal span per pixel row and go through hline to fillRect, which clips to the screen; line
 * plots single pixels and leaves the clipping to Canvas::paint. The hash stands apart and touches
 * no canvas.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace datagen {

// Corners given in reverse paint nothing; the polygon and ellipse spans that hold no pixel centre
// rely on this.
void fillRect(Canvas& c, int x1, int y1, int x2, int y2, const Paint& p) {
    for (int y = std::max(y1, 0); y <= std::min(y2, kScreenHeight - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, kScreenWidth - 1); ++x) c.paint(x, y, p);
}

void hline(Canvas& c, int x1, int x2, int y, const Paint& p) {
    fillRect(c, x1, y, x2, y, p);
}
void vline(Canvas& c, int x, int y1, int y2, const Paint& p) {
    fillRect(c, x, y1, x, y2, p);
}

void line(Canvas& c, int x1, int y1, int x2, int y2, const Paint& p) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        c.paint(x1, y1, p);
        if (x1 == x2 && y1 == y2) return;
        // Both tests use the error from before the step, so a step can be diagonal: (0,0) to (2,1)
        // paints (0,0), (1,1), (2,1).
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void fillPolygon(Canvas& c, const std::vector<Pt>& points, const Paint& p) {
    const std::size_t n = points.size();
    for (int y = 0; y < kScreenHeight; ++y) {
        const double cy = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < n; ++i) {
            const Pt a = points[i], b = points[(i + 1) % n];
            // A corner exactly on the sample line counts as above it, so crossings come in pairs.
            // Level edges are skipped too, which keeps the division below from dividing by zero.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Crossings at 2.0 and 5.0 give pixels 2 to 4; a polygon starting at 5.0 begins with
            // pixel 5, without gap or overlap.
            const int from = int(std::ceil(crossings[i] - 0.5));
            const int to = int(std::ceil(crossings[i + 1] - 0.5)) - 1;
            hline(c, from, to, y, p);
        }
    }
}

void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, const Paint& p) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y) {
        const double v = (y + 0.5 - cy) / ry;
        if (v * v > 1) continue;
        const double half = rx * std::sqrt(1 - v * v);
        hline(c, int(std::ceil(cx - half - 0.5)), int(std::ceil(cx + half - 0.5)) - 1, y, p);
    }
}

void recolour(Canvas& c, int x1, int y1, int x2, int y2, int from, const Paint& p) {
    for (int y = std::max(y1, 0); y <= std::min(y2, kScreenHeight - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, kScreenWidth - 1); ++x)
            if (c.at(x, y) == from) c.paint(x, y, p);
}

std::uint32_t hash(HashInput a, HashInput b, HashInput c) {
    std::uint32_t h = a.bits * 0x9E3779B1u ^ (b.bits + 0x7F4A7C15u) * 0x85EBCA77u ^
                      (c.bits + 0x165667B1u) * 0xC2B2AE3Du;
    // Multiplying carries bits only upwards; the shifts bring the high ones back down.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

}  // namespace datagen
