// Tokyo by night: Mount Fuji under the moon, a pagoda, the red-and-white
// lattice tower, and a street of neon signs.

#include <cmath>

#include "city_frame.h"
#include "pictures.h"
#include "scenery.h"

namespace datagen {
namespace {

// Last row of the skyline: the blocks stand down to it and the wet street begins one row below.
constexpr int kStreet = 138;

// Palette indices, single or in ramps. The drawing code picks fixed steps such as sky[10],
// white[4] and roof[4], so a ramp shortened in makeColours must still reach them; white and roof
// have five steps each, which makes 4 their last.
struct TokyoColours {
    Ramp sky, mountain, snow, block, red, white, pagoda, roof, title;
    int moon, moonShade, windowLit, windowDark, lamp, outline;
    int neon[4], glow[4];
};

TokyoColours makeColours(Palette& p) {
    TokyoColours t;
    t.sky = p.ramp({{1, 1, 8}, {5, 4, 20}, {16, 8, 32}, {34, 12, 38}}, 20);
    t.mountain = p.ramp({{6, 7, 20}, {14, 16, 32}, {22, 24, 42}}, 8);
    t.snow = p.ramp({{26, 30, 44}, {44, 48, 58}, {60, 62, 63}}, 6);
    t.block = p.ramp({{2, 2, 7}, {7, 7, 16}, {14, 14, 26}}, 8);
    t.red = p.ramp({{24, 3, 2}, {50, 12, 4}, {63, 30, 12}}, 7);
    t.white = p.ramp({{26, 26, 34}, {48, 48, 56}, {62, 62, 63}}, 5);
    t.pagoda = p.ramp({{10, 2, 3}, {30, 8, 6}}, 4);
    t.roof = p.ramp({{4, 4, 10}, {14, 14, 26}, {34, 34, 48}}, 5);
    t.title = p.ramp({{63, 50, 60}, {63, 16, 44}, {40, 4, 30}}, 8);
    t.moon = p.colour({62, 60, 50});
    t.moonShade = p.colour({48, 46, 40});
    t.windowLit = p.colour({58, 52, 28});
    t.windowDark = p.colour({8, 8, 18});
    t.lamp = p.colour({63, 62, 44});
    t.outline = p.colour({10, 50, 60});
    const Rgb neon[4] = {{63, 18, 46}, {18, 60, 63}, {63, 58, 18}, {24, 63, 30}};
    for (int i = 0; i < 4; ++i) {
        t.neon[i] = p.colour(neon[i]);
        // The glow is a third of the neon colour with a little extra blue: {63, 18, 46} gives {21,
        // 6, 19}.
        t.glow[i] = p.colour({std::uint8_t(neon[i].red / 3), std::uint8_t(neon[i].green / 3),
                              std::uint8_t(neon[i].blue / 3 + 4)});
    }
    return t;
}

// The snow polygon repeats the mountain's points from (120, 72) to (196, 76), so the cap follows
// the slope exactly. Move those points in both lists together, or rock or sky shows along the
// edge.
void drawFuji(Canvas& c, const TokyoColours& t) {
    const double peak = 150, top = 58;
    fillPolygon(
        c,
        {{20, 126}, {120, 72}, {140, top + 2}, {160, top}, {172, top + 3}, {196, 76}, {300, 126}},
        [&](int x, int y) {
            // Light falls off to the right and downwards. On row 90, column 100 gets 0.8 and
            // column 200 only 0.3, which separates the two flanks.
            const double lit = 0.75 - (x - peak) / 200.0 - (y - top) / 160.0;
            return t.mountain.at(lit, x, y);
        });
    // The snow cap with ragged tongues running down.
    fillPolygon(c,
                {{120, 72},
                 {140, top + 2},
                 {160, top},
                 {172, top + 3},
                 {196, 76},
                 {188, 80},
                 {180, 74},
                 {172, 84},
                 {163, 76},
                 {154, 86},
                 {146, 76},
                 {136, 82},
                 {128, 76}},
                [&](int x, int y) { return t.snow.at(0.95 - (x - 130) / 90.0, x, y); });
}

// Paints in layers: the banded body, the lattice over it, then the arch, decks, mast and lamps.
// The arch is an ellipse centred on the base row; below that row it returns the pixel already
// there, so the street must be drawn first.
void drawTower(Canvas& c, const TokyoColours& t) {
    const double cx = 262, base = 136, top = 34;
    // Half the tower's width at row y: 28 at the base, about 7.7 halfway up and 2 at the top, the
    // power giving the legs their curve. Rows above `top` would raise a negative number to a
    // fractional power, which is not a number.
    auto halfWidth = [&](double y) {
        const double f = (base - y) / (base - top);
        return 2 + 26 * std::pow(1 - f, 2.2);
    };
    for (int y = int(top); y <= int(base); ++y) {
        const double w = halfWidth(y);
        // Counted up from the base, five rows in 24 are white: 132 to 136, then 108 to 112, and so
        // on.
        const bool whiteBand = (int(base) - y) % 24 < 5;
        const Ramp& r = whiteBand ? t.white : t.red;
        // Shading is measured across the row's own width, so the light side keeps its share as the
        // tower narrows: 0.9 at the left edge, near 0.1 at the right.
        hline(c, int(cx - w), int(cx + w), y,
              [&](int x, int yy) { return r.at(0.9 - (x - (cx - w)) / (2 * w + 1) * 0.8, x, yy); });
    }
    // The lattice: dark diagonals between the legs.
    for (int y = int(top) + 6; y < int(base); y += 8) {
        // The two lines cross, and they end at the width of row y + 8, where the next pair starts,
        // so the lattice joins up. The last pair starts at row 128 and ends on the base.
        const double w1 = halfWidth(y), w2 = halfWidth(y + 8);
        line(c, int(cx - w1), y, int(cx + w2), y + 8, t.block[1]);
        line(c, int(cx + w1), y, int(cx - w2), y + 8, t.block[1]);
    }
    // The arch between the legs, the two observation decks and the mast.
    fillEllipse(c, cx, base, 9, 14,
                [&](int x, int y) { return y <= base ? t.block[0] : c.at(x, y); });
    shadedBox(c, int(cx - 12), 88, int(cx + 12), 95, t.white, 0.9, 0.3);
    hline(c, int(cx - 11), int(cx + 11), 91, t.windowLit);
    shadedBox(c, int(cx - 6), 60, int(cx + 6), 64, t.white, 0.9, 0.3);
    vline(c, int(cx), 14, int(top), t.white[3]);
    c.set(int(cx), 13, t.neon[0]);
    // Lamps use the same truncated edges as the body's rows, which keeps them on the outline.
    for (int y = 44; y < int(base); y += 11) {
        c.set(int(cx - halfWidth(y)), y, t.lamp);
        c.set(int(cx + halfWidth(y)), y, t.lamp);
    }
}

// Builds upwards, with `y` as the foot of the current tier. Each tier lifts it 15 rows, nine for
// the body and six for the roof, from 134 to 59, where the spire starts. The bodies narrow from a
// half width of 13 to 5.
void drawPagoda(Canvas& c, const TokyoColours& t) {
    const int cx = 44;
    int y = 134;
    for (int tier = 0; tier < 5; ++tier) {
        const int half = 13 - 2 * tier, body = 9;
        shadedBox(c, cx - half, y - body, cx + half, y, t.pagoda, 0.9, 0.1);
        hline(c, cx - half + 2, cx + half - 2, y - body + 3, t.windowLit);
        // The roof spreads past the body and turns up at its tips.
        const double r = half + 9;
        y -= body;
        fillPolygon(c,
                    {{cx - r - 2, y - 5.0},
                     {cx - r + 3, y - 2.0},
                     {cx + r - 3, y - 2.0},
                     {cx + r + 2, y - 5.0},
                     {cx + r - 1, y + 1.0},
                     {cx - r + 1, y + 1.0}},
                    t.roof[1]);
        // The upper slope peaks seven rows above the eaves line, one more than the step to the
        // next tier, so the next body overlaps it and leaves no gap. Its shade climbs from about
        // 0.3 at the left to 0.8 at the right.
        fillPolygon(c,
                    {{cx - r + 3, y - 2.0},
                     {cx - half + 1.0, y - 7.0},
                     {cx + half - 1.0, y - 7.0},
                     {cx + r - 3, y - 2.0}},
                    [&](int x, int yy) { return t.roof.at(0.3 + (x - cx + r) / (4 * r), x, yy); });
        hline(c, int(cx - r + 1), int(cx + r - 1), y - 2, t.roof[4]);
        y -= 6;
    }
    vline(c, cx, y - 16, y, t.roof[3]);
    for (int ring = 0; ring < 5; ++ring) hline(c, cx - 2, cx + 2, y - 3 - 3 * ring, t.roof[2]);
}

// The glow frame lies one pixel outside the box, so the sign covers 11 columns from x - 1. Only
// whole cells are lettered: a height of 31 holds four, a height of 30 only three.
void drawNeonSign(Canvas& c, int x, int y, int height, int colour, int glow, std::uint32_t seed) {
    fillRect(c, x - 1, y - 1, x + 9, y + height + 1, glow);
    fillRect(c, x, y, x + 8, y + height, 0);
    // Invented glyphs: a few strokes in each cell, like lettering seen from afar.
    for (int cell = 0; cell * 8 + 7 <= height; ++cell) {
        const int top = y + 1 + cell * 8;
        // The low five bits each switch one stroke on; 5, for instance, gives two level bars.
        const std::uint32_t h = hash(seed, cell);
        if (h & 1) hline(c, x + 2, x + 6, top + 1, colour);
        if (h & 2) vline(c, x + 4, top, top + 5, colour);
        if (h & 4) hline(c, x + 2, x + 6, top + 4, colour);
        if (h & 8) line(c, x + 2, top + 5, x + 4, top + 3, colour);
        if (h & 16) line(c, x + 6, top + 5, x + 5, top + 2, colour);
        // With none of the three main strokes chosen, a solid block fills the cell, so no cell
        // stays blank.
        if (!(h & 7)) fillRect(c, x + 3, top + 1, x + 5, top + 4, colour);
    }
}

// Later blocks paint over earlier ones where they overlap, so the list order matters. `sign`
// indexes both neon and glow, and -1 means no sign. The gaps after columns 28 and 226 leave room
// for the pagoda and the tower.
void drawStreet(Canvas& c, const TokyoColours& t) {
    struct Block {
        int x1, x2, top, sign;
    };
    const Block blocks[] = {{0, 20, 104, 0},    {18, 28, 120, -1},  {64, 92, 100, 1},
                            {90, 118, 112, 2},  {116, 140, 96, 3},  {138, 170, 108, 0},
                            {168, 194, 92, 1},  {192, 226, 110, 2}, {290, 319, 98, 3},
                            {278, 296, 116, -1}};
    for (const Block& b : blocks) {
        shadedBox(c, b.x1, b.top, b.x2, kStreet, t.block, 0.2, 0.7);
        drawWindows(c, b.x1 + 2, b.top + 3, b.x2 - 2, kStreet - 4,
                    {.pitchX = 4,
                     .pitchY = 5,
                     .width = 2,
                     .height = 2,
                     .lit = t.windowLit,
                     .dark = t.windowDark,
                     .litPercent = 35,
                     .seed = std::uint32_t(b.x1)});
        // The frame stops three columns short of x2, clear of a neighbour that overlaps from x2 -
        // 2. The height limit keeps its foot at row 133 or above.
        if (b.sign >= 0)
            drawNeonSign(c, b.x2 - 12, b.top + 4, std::min(31, kStreet - b.top - 10),
                         t.neon[b.sign], t.glow[b.sign], std::uint32_t(b.x1 + 5));
    }
    // The road surface goes down before the reflections, which sit on alternate rows below it,
    // switching between glow and neon with ends shifted by up to two columns.
    skyGradient(c, kStreet + 1, kCityKeysTop - 1, t.block, 0.1, 0.3);
    // Neon reflected on the wet street.
    for (const Block& b : blocks)
        if (b.sign >= 0)
            for (int y = kStreet + 2; y < kCityKeysTop; y += 2)
                hline(c, b.x2 - 10 + int(hash(y, b.x1) % 3), b.x2 - 6 + int(hash(b.x1, y) % 3), y,
                      (y / 2) % 2 ? t.neon[b.sign] : t.glow[b.sign]);
}

}  // namespace

// Paints from back to front: the moon hides stars, the street hides Fuji's foot, and the pagoda
// and tower stand before the blocks.
Picture makeTokyo() {
    Picture p;
    const TokyoColours t = makeColours(p.palette);
    Canvas& c = p.canvas;
    skyGradient(c, 0, kStreet, t.sky, 0.0, 1.0);
    scatterStars(c, 0, 70, 60, 11, t.sky[10], t.white[4]);
    fillCircle(c, 214, 36, 11, t.moon);
    fillCircle(c, 210, 33, 3, t.moonShade);
    fillCircle(c, 218, 40, 2, t.moonShade);
    fillCircle(c, 217, 30, 1.5, t.moonShade);
    drawFuji(c, t);
    drawStreet(c, t);
    drawPagoda(c, t);
    drawTower(c, t);
    // The title's ramp runs from pale at its top row to deep 23 rows lower.
    drawCityTitle(
        c, "TOKYO", [&](int x, int y) { return t.title.at((y - kCityTitleTop) / 23.0, x, y); },
        t.outline, t.glow[1]);
    drawCityKeys(c);
    return p;
}

}  // namespace datagen
