// Miami at sunset: a striped sun going down into the sea, pastel hotels on the
// shore, palms over the beach.

#include <cmath>

#include "city_frame.h"
#include "pictures.h"
#include "plants.h"
#include "scenery.h"

namespace datagen {
namespace {

// Builds the whole picture from back to front: makeColours fills the palette, then each step
// paints over the last on one shared canvas. Sky, stars, sun and hotels come first, and drawShore
// then covers what hangs below row 112, including the bottom of the sun. Palms, title and keys go
// on last, so changing the order changes what hides what.
constexpr int kHorizon = 112;
constexpr int kShore = 136;

struct MiamiColours {
    Ramp sky, sun, sea, sand, trunk, leaves, pink, teal, title;
    int glint, foam, windowLit, windowDark, outline;
};

// Some shades are picked by fixed index, so a ramp can't be shortened freely: m.sun[7] is the last
// of eight entries.
MiamiColours makeColours(Palette& p) {
    MiamiColours m;
    m.sky = p.ramp({{7, 3, 20}, {24, 6, 36}, {46, 12, 42}, {60, 28, 22}, {63, 50, 26}}, 24);
    m.sun = p.ramp({{63, 38, 12}, {63, 56, 28}, {63, 63, 48}}, 8);
    m.sea = p.ramp({{2, 8, 22}, {5, 24, 38}, {14, 42, 48}, {30, 52, 54}}, 14);
    m.sand = p.ramp({{34, 22, 12}, {50, 38, 24}, {62, 52, 36}}, 10);
    m.trunk = p.ramp({{10, 5, 3}, {30, 18, 8}, {48, 34, 18}}, 7);
    m.leaves = p.ramp({{1, 8, 4}, {6, 24, 8}, {22, 44, 12}}, 9);
    m.pink = p.ramp({{24, 10, 20}, {50, 28, 38}, {63, 46, 48}}, 8);
    m.teal = p.ramp({{6, 20, 26}, {18, 44, 46}, {40, 60, 56}}, 8);
    m.title = p.ramp({{63, 62, 40}, {63, 44, 24}, {62, 20, 44}}, 8);
    m.glint = p.colour({63, 50, 30});
    m.foam = p.colour({56, 60, 60});
    m.windowLit = p.colour({63, 58, 34});
    m.windowDark = p.colour({14, 12, 28});
    m.outline = p.colour({20, 4, 24});
    return m;
}

void drawSun(Canvas& c, const MiamiColours& m) {
    const double cx = 226, cy = 96, r = 32;
    fillCircle(c, cx, cy, r, [&](int x, int y) {
        // Bands cut out of the lower half, thicker towards the sea.
        const int below = y - int(cy) + 4;
        // A gap returns the pixel already on the canvas, so the sky must be painted before the
        // sun. The threshold drops by one every eight rows, which cuts row 98, rows 104 to 105 and
        // rows 110 to 112. The cast makes both returns int, since a lambda's deduced return types
        // must agree.
        if (below > 0 && below % 7 >= 6 - below / 8) return int(c.at(x, y));
        return m.sun.at(1.0 - (y - (cy - r)) / (2 * r), x, y);
    });
}

void drawHotel(Canvas& c, int x1, int x2, int top, Ramp wall, const MiamiColours& m, int seed) {
    shadedBox(c, x1, top, x2, kHorizon, wall, 0.35, 0.95);
    // Art deco: a stepped crown and a fin in the middle.
    const int mid = (x1 + x2) / 2;
    shadedBox(c, x1 + 3, top - 4, x2 - 3, top - 1, wall, 0.4, 0.9);
    // The fin stands on the crown, so a hotel with top 64 reaches row 52.
    shadedBox(c, mid - 2, top - 12, mid + 2, top - 5, wall, 0.5, 1.0);
    hline(c, x1, x2, top + 2, wall[0]);
    drawWindows(c, x1 + 2, top + 5, x2 - 2, kHorizon - 3,
                {.pitchX = 4,
                 .pitchY = 4,
                 .width = 2,
                 .height = 2,
                 .lit = m.windowLit,
                 .dark = m.windowDark,
                 .litPercent = 30,
                 .seed = std::uint32_t(seed)});
}

void drawShore(Canvas& c, const MiamiColours& m) {
    // Sea: bright near the horizon where it mirrors the sky, darker towards the beach.
    skyGradient(c, kHorizon + 1, kShore, m.sea, 0.85, 0.3);
    // Column 226 is also the centre in drawSun; the two must move together to keep the glints
    // under the sun.
    waterGlints(c, kHorizon + 2, kShore - 2, 226, 22, m.glint, 7);
    skyGradient(c, kShore + 1, kCityKeysTop - 1, m.sand, 0.5, 0.95);
    for (int x = 0; x < kScreenWidth; ++x) {
        // Two sines with periods of about 57 and 170 columns keep the foam from repeating evenly.
        // It wanders around row 136, across the seam between sea and sand, so both gradients must
        // already be there.
        const int wave = kShore + int(std::lround(1.5 * std::sin(x * 0.11) + std::sin(x * 0.037)));
        vline(c, x, wave, wave + 1, m.foam);
        c.set(x, wave + 2, m.sand[2]);
    }
}

}  // namespace

Picture makeMiami() {
    Picture p;
    const MiamiColours m = makeColours(p.palette);
    Canvas& c = p.canvas;
    skyGradient(c, 0, kHorizon, m.sky, 0.0, 1.0);
    scatterStars(c, 0, 30, 25, 3, m.sky[6], m.sun[7]);
    drawSun(c, m);
    drawHotel(c, 4, 30, 70, m.pink, m, 1);
    drawHotel(c, 34, 56, 82, m.teal, m, 2);
    drawHotel(c, 60, 92, 64, m.pink, m, 3);
    drawHotel(c, 96, 116, 86, m.teal, m, 4);
    drawShore(c, m);
    drawPalm(c, {{26, 150}, {52, 52}, 14, 30, m.trunk, m.leaves});
    drawPalm(c, {{122, 150}, {136, 104}, -6, 18, m.trunk, m.leaves});
    drawPalm(c, {{302, 150}, {272, 40}, -16, 32, m.trunk, m.leaves});
    drawCityTitle(
        c, "MIAMI", [&](int x, int y) { return m.title.at((y - kCityTitleTop) / 23.0, x, y); },
        m.outline, m.sky[0]);
    drawCityKeys(c);
    return p;
}

}  // namespace datagen
