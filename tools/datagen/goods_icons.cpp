/*
 * Draws each good as a 16 by 12 pixel icon from rectangles, polygons and single pixels placed
 * relative to its top-left corner. makeGoodsColours has to run first on the picture's palette; the
 * drawers then share the ramps it returns and keep no state of their own. Parts are painted from
 * back to front, so the order of calls within a drawer decides what covers what.
 */
#include "goods_icons.h"

#include <cmath>

#include "text.h"

namespace datagen {
namespace {

// Lit from the upper left: t falls from left to right and top to bottom.
Paint lit(Ramp r, int x, int y, int w, int h) {
    // t is 0.95 at (x, y) and would reach 0.2 at (x + w, y + h). The values are copied because the
    // Paint is used after lit has returned.
    return [=](int px, int py) {
        return r.at(0.95 - 0.4 * (px - x) / w - 0.35 * (py - y) / h, px, py);
    };
}

}  // namespace

void drawCarton(Canvas& c, int x, int y, Ramp colour, const GoodsColours& g) {
    fillRect(c, x + 1, y + 2, x + 14, y + 11, lit(colour, x, y, 16, 12));
    // Lit over the same box as the carton, so that the light runs on unbroken across the band.
    fillRect(c, x + 1, y + 5, x + 14, y + 7, lit(g.grey, x, y, 16, 12));
    // Taken from count, as the ramps passed in differ in length.
    hline(c, x + 2, x + 13, y + 1, colour[colour.count - 1]);
    vline(c, x + 15, y + 2, y + 11, colour[0]);
    for (int k = 4; k < 14; k += 3) c.set(x + k, y + 6, colour[1]);
}

void drawCase(Canvas& c, int x, int y, Ramp glass, const GoodsColours& g) {
    for (int k = 0; k < 4; ++k) {
        const int bx = x + 1 + 4 * k;
        fillRect(c, bx, y, bx + 1, y + 2, glass[1]);
        // Each bottle is lit from its own left edge, so all four get the same highlight.
        fillRect(c, bx, y + 2, bx + 2, y + 5, lit(glass, bx, y, 3, 6));
    }
    // Painted after the bottles, hiding their last row so that they seem to stand in the crate.
    fillRect(c, x, y + 5, x + 15, y + 11, lit(g.brown, x, y + 5, 16, 7));
    hline(c, x, x + 15, y + 5, g.brown[g.brown.count - 1]);
    // "24" stencilled small on the side, so that the mark stays on the crate.
    const char* const digits[] = {"111001111100111", "101101111001001"};
    // Each string is a digit 3 wide and 5 high, row by row: i = 5 is column 2 of row 1.
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 15; ++i)
            if (digits[d][i] == '1') c.set(x + 4 + 5 * d + i % 3, y + 6 + i / 3, g.brown[0]);
}

GoodsColours makeGoodsColours(Palette& p) {
    // The order must match the members of GoodsColours; they are all Ramps, so a swap would still
    // compile. The drawers index up to entry 5 of green and grey, 4 of brown and gold and 3 of
    // glass, so the step counts cannot shrink below that.
    return {p.ramp({{2, 12, 4}, {10, 34, 8}, {34, 56, 20}}, 6),
            p.ramp({{12, 6, 2}, {30, 18, 8}, {50, 36, 20}}, 6),
            p.ramp({{24, 2, 2}, {52, 8, 6}, {63, 36, 30}}, 5),
            p.ramp({{4, 6, 24}, {12, 24, 52}, {40, 50, 63}}, 5),
            p.ramp({{30, 20, 2}, {56, 42, 8}, {63, 60, 36}}, 5),
            p.ramp({{10, 10, 12}, {30, 30, 34}, {58, 58, 60}}, 6),
            p.ramp({{16, 28, 34}, {40, 54, 58}, {60, 63, 63}}, 4)};
}

void drawLeaf(Canvas& c, int x, int y, const GoodsColours& g) {
    // Seven narrow, pointed lobes fanning out from the stem.
    const Pt base{x + 8.0, y + 10.0};
    // In radians with y pointing down, so -1.57 is straight up. The middle lobe comes first, then
    // pairs to its left and right.
    const double angles[] = {-1.57, -2.05, -1.09, -2.55, -0.59, -2.95, -0.19};
    const double lengths[] = {10, 8.5, 8.5, 6.5, 6.5, 4, 4};
    // Backwards, so that the long middle lobe is painted last and lies on top.
    for (int i = 6; i >= 0; --i) {
        const double dx = std::cos(angles[i]), dy = std::sin(angles[i]), l = lengths[i];
        const Pt mid{base.x + dx * l * 0.45, base.y + dy * l * 0.45};
        const double w = 1.4 + l / 14;
        // A kite from stem to tip, widest at 45% of its length; (-dy, dx) is the direction across
        // the lobe. The middle one is 10 long, reaching the icon's top edge.
        fillPolygon(c,
                    {base,
                     {mid.x - dy * w, mid.y + dx * w},
                     {base.x + dx * l, base.y + dy * l},
                     {mid.x + dy * w, mid.y - dx * w}},
                    g.green.shade(0.45 + 0.08 * i));
        line(c, int(base.x), int(base.y), int(base.x + dx * l * 0.8), int(base.y + dy * l * 0.8),
             g.green[1]);
    }
    vline(c, int(base.x), int(base.y), y + 11, g.green[1]);
}

void drawCactus(Canvas& c, int x, int y, const GoodsColours& g) {
    fillEllipse(c, x + 8, y + 8, 7, 4.5, [&](int px, int py) {
        // Every fourth column is darker, which makes ribs at columns 4, 8 and 12; the gold dots
        // below sit on them.
        return g.glass.at(0.2 + ((px - x) % 4 == 0 ? 0.0 : 0.4) - (py - y - 4) / 20.0, px, py);
    });
    // Swaps the glass shades for greens over the whole icon box, including any glass pixels that
    // were there before.
    recolour(c, x, y, x + 15, y + 11, g.glass[0], g.green[1]);
    recolour(c, x, y, x + 15, y + 11, g.glass[1], g.green[3]);
    recolour(c, x, y, x + 15, y + 11, g.glass[2], g.green[4]);
    for (int k : {4, 8, 12}) c.set(x + k, y + 5, g.gold[4]);
}

void drawBlotter(Canvas& c, int x, int y, const GoodsColours& g) {
    fillRect(c, x + 2, y + 1, x + 13, y + 11, g.grey[5]);
    const Ramp* inks[] = {&g.red, &g.blue, &g.gold, &g.green};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The sum of row and column picks the ink, so colours run along diagonals, and the
            // last square (2 + 2 = 4) is red again like the first.
            const Ramp& ink = *inks[(row + col) % 4];
            // row / 2 is 1 only for the last row, so the squares start at y + 2, y + 5 and y + 9.
            fillRect(c, x + 3 + 4 * col, y + 2 + 3 * row + row / 2, x + 5 + 4 * col,
                     y + 3 + 3 * row + row / 2, ink[3]);
        }
    vline(c, x + 14, y + 2, y + 11, g.grey[2]);
}

void drawBlock(Canvas& c, int x, int y, const GoodsColours& g) {
    fillPolygon(c,
                {{x + 1.0, y + 5.0}, {x + 5.0, y + 2.0}, {x + 15.0, y + 2.0}, {x + 11.0, y + 5.0}},
                g.brown[4]);
    fillRect(c, x + 1, y + 5, x + 11, y + 11, lit(g.brown, x, y, 16, 12));
    fillPolygon(
        c, {{x + 11.0, y + 5.0}, {x + 15.0, y + 2.0}, {x + 15.0, y + 8.0}, {x + 12.0, y + 12.0}},
        g.brown[1]);
    drawText(c, x + 2, y + 4, "*", g.brown[0]);
}

void drawVial(Canvas& c, int x, int y, const GoodsColours& g) {
    fillRect(c, x + 5, y, x + 10, y + 1, g.grey[2]);
    fillRect(c, x + 5, y + 2, x + 10, y + 11, lit(g.glass, x + 5, y, 6, 12));
    fillRect(c, x + 6, y + 6, x + 9, y + 10, g.grey[5]);
    // Last, so that the gleam runs over the contents as well.
    vline(c, x + 6, y + 3, y + 10, g.glass[3]);
}

void drawBottle(Canvas& c, int x, int y, const GoodsColours& g) {
    fillRect(c, x + 7, y, x + 8, y + 3, g.red[2]);
    // Polygon edges at x + 11 and y + 12 paint up to column 10 and row 11, which lines up with the
    // label and fills the icon's height.
    fillPolygon(c,
                {{x + 6.5, y + 3.0},
                 {x + 9.5, y + 3.0},
                 {x + 11.0, y + 6.0},
                 {x + 11.0, y + 12.0},
                 {x + 5.0, y + 12.0},
                 {x + 5.0, y + 6.0}},
                lit(g.glass, x + 5, y, 6, 12));
    fillRect(c, x + 5, y + 7, x + 10, y + 10, g.blue[2]);
    hline(c, x + 6, x + 9, y + 8, g.grey[5]);
}

void drawPistol(Canvas& c, int x, int y, const GoodsColours& g) {
    fillRect(c, x + 1, y + 2, x + 15, y + 5, lit(g.grey, x, y, 16, 6));
    fillPolygon(
        c, {{x + 9.0, y + 5.0}, {x + 15.0, y + 5.0}, {x + 14.0, y + 12.0}, {x + 10.0, y + 12.0}},
        g.brown.shade(0.5));
    // With the vertical line below, closes a small opening between barrel and grip.
    hline(c, x + 7, x + 9, y + 8, g.grey[1]);
    vline(c, x + 7, y + 6, y + 8, g.grey[1]);
    c.set(x + 2, y + 1, g.grey[4]);
}

void drawAmmoBox(Canvas& c, int x, int y, const GoodsColours& g) {
    for (int k = 0; k < 4; ++k) {
        const int bx = x + 2 + 3 * k;
        fillRect(c, bx, y + 1, bx + 1, y + 5, g.gold[3]);
        c.set(bx, y, g.gold[4]);
    }
    // Covers the lowest row of the cartridges, which were drawn first.
    fillRect(c, x + 1, y + 5, x + 14, y + 11, lit(g.green, x, y + 5, 16, 7));
    hline(c, x + 3, x + 12, y + 8, g.gold[2]);
}

void drawBills(Canvas& c, int x, int y, const GoodsColours& g) {
    // From the lowest bill, on rows 6 to 11, up to the top one on rows 2 to 7, each covering part
    // of the one before and set one pixel further left.
    for (int k = 2; k >= 0; --k) {
        const int by = y + 2 + 2 * k;  // the lowest bill's foot on the icon's last row
        fillRect(c, x + k, by, x + 12 + k, by + 5, lit(g.green, x, by, 16, 6));
        hline(c, x + k, x + 12 + k, by, g.green[5]);
    }
    fillCircle(c, x + 6.5, y + 4.5, 1.6, g.green[0]);
}

}  // namespace datagen
