// New York at dusk: a wall of skyscrapers with lit windows, the stepped tower
// with its mast, the crown of arches, and the statue with her torch in the harbour.

#include <cmath>

#include "city_frame.h"
#include "pictures.h"
#include "scenery.h"

namespace datagen {
namespace {

// Last row of sky and facades; the water starts on the row below.
constexpr int kWaterline = 126;

struct NewYorkColours {
    Ramp sky, tower, steel, statue, water, title;
    int windowLit, windowDark, flame, outline;
};

// Ramps and single colours claim palette entries in the order of these calls: 67 ramp entries and
// four single ones, running from 34 to 104.
NewYorkColours makeColours(Palette& p) {
    NewYorkColours n;
    n.sky = p.ramp({{3, 3, 14}, {14, 8, 30}, {40, 16, 34}, {60, 34, 22}, {63, 50, 30}}, 24);
    n.tower = p.ramp({{3, 4, 10}, {10, 12, 22}, {22, 22, 34}, {40, 34, 36}}, 12);
    n.steel = p.ramp({{18, 20, 28}, {40, 42, 50}, {62, 62, 63}}, 7);
    n.statue = p.ramp({{4, 12, 12}, {12, 30, 26}, {26, 46, 38}}, 6);
    n.water = p.ramp({{2, 3, 10}, {8, 10, 24}, {24, 18, 32}}, 10);
    n.title = p.ramp({{63, 63, 63}, {40, 48, 60}, {16, 22, 44}}, 8);
    n.windowLit = p.colour({62, 54, 28});
    n.windowDark = p.colour({8, 9, 18});
    n.flame = p.colour({63, 50, 12});
    n.outline = p.colour({4, 4, 16});
    return n;
}

void drawTowerBlock(Canvas& c, int x1, int x2, int top, const NewYorkColours& n, double light,
                    int seed) {
    // The left edge gets the full light and the right edge 0.3 less, so even the back row at 0.35
    // stays just above the dark end of the ramp.
    shadedBox(c, x1, top, x2, kWaterline, n.tower, light, light - 0.3);
    // The sunset catches the right-hand edge of each block.
    vline(c, x2, top, kWaterline, n.tower.at(light + 0.25, x2, top));
    // The grid is inset so that the sunset edge and the roof line stay free of windows. The seed
    // differs between neighbouring blocks to vary which windows are lit.
    drawWindows(c, x1 + 2, top + 3, x2 - 2, kWaterline - 2,
                {.pitchX = 3,
                 .pitchY = 4,
                 .width = 1,
                 .height = 2,
                 .lit = n.windowLit,
                 .dark = n.windowDark,
                 .litPercent = 30,
                 .seed = std::uint32_t(seed)});
}

void drawSteppedTower(Canvas& c, const NewYorkColours& n) {
    const int cx = 190;
    // Pairs of half width and top row, widest first. Each tier is a full block down to the
    // waterline, so the narrower, taller ones must be painted later, over the middle of the wider
    // ones.
    const int steps[][2] = {{22, 82}, {16, 66}, {11, 54}, {7, 46}, {4, 40}};
    for (const auto& [half, top] : steps)
        drawTowerBlock(c, cx - half, cx + half, top, n, 0.55, half);
    // The mast stands on row 39, directly above the last tier's top at 40, and narrows to a
    // one-pixel needle ending in the light on row 11.
    shadedBox(c, cx - 2, 26, cx + 2, 39, n.steel, 0.3, 0.9);
    vline(c, cx, 12, 25, n.steel[5]);
    c.set(cx, 11, n.flame);
}

void drawCrownTower(Canvas& c, const NewYorkColours& n) {
    const int cx = 250;
    drawTowerBlock(c, cx - 12, cx + 12, 74, n, 0.5, 77);
    // Tiers of steel arches, each smaller and higher, pierced by a sunburst of
    // little triangular windows, then the needle.
    for (int i = 0; i < 4; ++i) {
        // The four tiers have half widths 12, 9.5, 7 and 4.5 on bases 74, 67, 60 and 53.
        const double half = 12 - 2.5 * i, base = 74 - 7 * i;
        // Only the upper half of the ellipse becomes steel; from the base down the existing pixel
        // is returned unchanged. That keeps the tier below intact, including its middle window,
        // whose tip lies one row under this base (68 against 67 for the second tier).
        fillEllipse(c, cx, base, half, 10, [&](int x, int y) {
            if (y >= base) return int(c.at(x, y));
            return n.steel.at(0.3 + (x - cx + half) / (2 * half) * 0.65, x, y);
        });
        for (int k = -2; k <= 2; ++k) {
            const double a = k * 0.55;
            // Windows fan out from -1.1 to 1.1 radians, the middle one highest. On the first tier
            // the outermost sit six pixels either side of the centre.
            const int wx = cx + int(std::sin(a) * half * 0.6), wy = int(base - 2 - std::cos(a) * 4);
            c.set(wx, wy, n.windowLit);
            hline(c, wx - 1, wx + 1, wy + 1, n.windowLit);
        }
    }
    fillPolygon(c, {{cx - 2.5, 48}, {cx + 0.5, 16}, {cx + 3.5, 48}},
                [&](int x, int y) { return n.steel.at(x <= cx ? 0.9 : 0.4, x, y); });
}

void drawStatue(Canvas& c, const NewYorkColours& n) {
    const double cx = 42;
    // The island and the pedestal.
    fillEllipse(c, cx, kWaterline + 1, 28, 4, n.tower[2]);
    // The tone climbs from 0.3 at the left foot to 0.9 at the right, the same sunset side as on
    // the towers.
    fillPolygon(c, {{cx - 12, kWaterline}, {cx - 8, 98}, {cx + 8, 98}, {cx + 12, kWaterline}},
                [&](int x, int y) { return n.tower.at(0.3 + (x - cx + 12) / 40.0, x, y); });
    fillRect(c, int(cx - 6), 90, int(cx + 6), 98, n.tower[6]);
    // Robe, head, raised arm, torch and tablet.
    auto shade = [&](int x, int y) { return n.statue.at(0.3 + (x - cx + 7) / 18.0, x, y); };
    fillPolygon(
        c, {{cx - 6, 90}, {cx - 4, 66}, {cx - 1, 60}, {cx + 3, 61}, {cx + 5, 68}, {cx + 7, 90}},
        shade);
    fillCircle(c, cx + 1, 56, 3.2, shade);
    // Rays start inside the head and fan out to columns 38 to 48, the middle one ending on row 50
    // and the outer two on row 52.
    for (int spike = -2; spike <= 2; ++spike)
        line(c, int(cx + 1), 54, int(cx + 1 + spike * 2.5), int(52 - (2 - std::abs(spike))),
             n.statue[3]);
    fillPolygon(c, {{cx + 2, 62}, {cx + 6, 44}, {cx + 9, 44}, {cx + 5, 63}}, shade);
    fillRect(c, int(cx + 5), 39, int(cx + 9), 43, n.statue[4]);
    fillEllipse(c, cx + 7, 36, 2, 3.5, n.flame);
    fillPolygon(c, {{cx - 7, 70}, {cx - 3, 68}, {cx - 2, 76}, {cx - 6, 78}}, n.statue[2]);
}

// Needs the towers already on the canvas, because the window streaks are found by reading facade
// pixels back from just above the waterline. About nine in a hundred of the sampled water pixels
// may carry a streak, and only where the pixel read is a lit window.
void drawHarbour(Canvas& c, const NewYorkColours& n) {
    skyGradient(c, kWaterline + 1, kCityKeysTop - 1, n.water, 0.9, 0.2);
    // The lit windows and the torch stretch into long broken streaks on the water.
    for (int x = 80; x < kScreenWidth; ++x)
        for (int y = kWaterline + 2; y < kCityKeysTop; y += 2)
            if (hash(x, y, 5) % 100 < 9 &&
                c.at(x, kWaterline - 3 - (y - kWaterline) % 20) == n.windowLit)
                hline(c, x - 1, x + 1, y, n.windowLit);
    // The torch's streak sits under the flame at column 49, on every third row, its right end
    // wandering between 50 and 53 to look broken.
    for (int y = kWaterline + 3; y < kCityKeysTop; y += 3) hline(c, 48, 50 + (y % 4), y, n.flame);
}

}  // namespace

// Paints from back to front: sky, stars, far blocks, the two landmarks, near blocks, water,
// statue, then lettering and keys. Later layers cover earlier ones, so the order matters.
Picture makeNewYork() {
    Picture p;
    const NewYorkColours n = makeColours(p.palette);
    Canvas& c = p.canvas;
    skyGradient(c, 0, kWaterline, n.sky, 0.0, 1.0);
    scatterStars(c, 0, 40, 35, 21, n.sky[5], n.steel[6]);
    const int back[][3] = {{86, 104, 92},  {100, 120, 78}, {118, 132, 96}, {134, 150, 70},
                           {148, 166, 86}, {212, 228, 72}, {226, 238, 92}, {262, 278, 80},
                           {276, 294, 62}, {292, 306, 88}, {304, 319, 74}};
    for (const auto& [x1, x2, top] : back) drawTowerBlock(c, x1, x2, top, n, 0.35, x1);
    drawSteppedTower(c, n);
    drawCrownTower(c, n);
    const int front[][3] = {{96, 112, 104},  {124, 146, 100}, {160, 172, 108},
                            {208, 222, 102}, {268, 290, 106}, {300, 319, 100}};
    // The near blocks are brighter and start no higher than row 100, below every roof of the back
    // row, so the skyline behind still shows.
    for (const auto& [x1, x2, top] : front) drawTowerBlock(c, x1, x2, top, n, 0.75, x1 + 3);
    drawHarbour(c, n);
    // The island dips below the waterline, so it has to follow the harbour, which would otherwise
    // paint over its lower half.
    drawStatue(c, n);
    drawCityTitle(
        c, "NEW YORK", [&](int x, int y) { return n.title.at((y - kCityTitleTop) / 23.0, x, y); },
        n.outline, n.sky[2]);
    drawCityKeys(c);
    return p;
}

}  // namespace datagen
