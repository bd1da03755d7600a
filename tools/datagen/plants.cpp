/*
 * Draws trees by stamping many small overlapping shapes. A palm's trunk is a chain of discs along
 * a curve, and its fronds are then laid over the top end, each a drooping rib with short lines on
 * both sides. The bushy tree is a plain stem under a ring of overlapping discs, shaded as one
 * crown.
 */
#include "plants.h"

#include <cmath>

namespace datagen {
namespace {

// The control point has weight one half at t = 0.5, so a palm's bend of 10 moves the middle of its
// trunk by 5 pixels.
Pt bezier(Pt a, Pt control, Pt b, double t) {
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * control.x + t * t * b.x,
            u * u * a.y + 2 * u * t * control.y + t * t * b.y};
}

void drawFrond(Canvas& c, Pt top, double angle, double length, Ramp leaves) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double droop = 0.55 * length;
    const int steps = int(length * 1.5);
    for (int i = 0; i <= steps; ++i) {
        const double s = double(i) / steps;
        // Droop grows with the square of the distance, so the frond leaves the crown straight and
        // its tip ends 0.55 of its length lower.
        const Pt p{top.x + dx * length * s, top.y + dy * length * s + droop * s * s};
        // Leaflets hang from the rib, longest in the middle of the frond.
        const double leaflet = 2 + 9 * std::sin(3.14159 * std::min(1.0, s * 1.15));
        const double tone = 0.85 - 0.6 * s;
        for (int side : {-1, 1}) {
            // The side term points away from the rib, while the constant 0.75 pulls both leaflets
            // downwards, since y grows down the screen.
            const double lx = -dy * side * 0.6 + dx * 0.2, ly = dx * side * 0.6 + 0.75;
            const double norm = std::hypot(lx, ly);
            const Pt end{p.x + lx / norm * leaflet, p.y + ly / norm * leaflet};
            line(c, int(p.x), int(p.y), int(end.x), int(end.y),
                 leaves.shade(side < 0 ? tone : tone - 0.25));
        }
        c.set(int(p.x), int(p.y), leaves[0]);
    }
}

}  // namespace

void drawPalm(Canvas& c, const Palm& palm) {
    const Pt control{(palm.base.x + palm.top.x) / 2 + palm.bend, (palm.base.y + palm.top.y) / 2};
    // Two discs for each row of height, close enough together to leave no gaps in the trunk.
    const int steps = int(std::abs(palm.base.y - palm.top.y) * 2);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const Pt p = bezier(palm.base, control, palm.top, t);
        const double radius = 5.5 - 2.5 * t;
        // Two steps in every ten are darkened, giving a ring about every five rows.
        const bool ring = int(t * steps / 2) % 5 == 0;
        fillCircle(c, p.x, p.y, radius, [&](int x, int) {
            const double light = 0.75 + 0.5 * (x + 0.5 - p.x) / radius;
            return palm.trunk.at(ring ? light - 0.35 : light, x, int(p.y));
        });
    }
    // Negative angles point upwards; 0.35 and 2.6 are the two fronds that start out below the
    // horizontal.
    const double angles[] = {-2.9, -2.3, -1.75, -1.25, -0.8, -0.25, 0.35, 2.6, 3.4};
    for (double a : angles) drawFrond(c, palm.top, a, palm.frondLength, palm.leaves);
    fillCircle(c, palm.top.x, palm.top.y + 2, 3, palm.trunk[1]);
}

void drawBushyTree(Canvas& c, Pt base, double radius, Ramp trunk, Ramp leaves, unsigned seed) {
    fillRect(c, int(base.x) - 1, int(base.y - radius), int(base.x) + 1, int(base.y), trunk[1]);
    const Pt centre{base.x, base.y - radius * 1.6};
    for (int i = 0; i < 9; ++i) {
        const double a = i * 0.7 + seed, d = radius * 0.45;
        const Pt blob{centre.x + std::cos(a) * d, centre.y + std::sin(a) * d * 0.8};
        const double r = radius * (0.55 + 0.1 * (hash(seed, i) % 4));
        fillCircle(c, blob.x, blob.y, r, [&](int x, int y) {
            // Light is measured from the centre of the crown, not of each disc, so the discs read
            // as one mass; the hash adds leafy speckle.
            const double light = 0.35 + 0.45 * ((x - centre.x) - (y - centre.y)) / (2 * radius) +
                                 0.25 * (hash(seed, x, y) % 3) / 2.0;
            return leaves.at(light, x, y);
        });
    }
}

}  // namespace datagen
