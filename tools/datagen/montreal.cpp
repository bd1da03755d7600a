// Montreal on an autumn evening: the mountain with its lit cross, the old port
// with its silver dome, the green steel bridge over the river, red maples.

#include <cmath>

#include "city_frame.h"
#include "pictures.h"
#include "plants.h"
#include "scenery.h"

namespace datagen {
namespace {

// Paints the scene from back to front on one canvas, with colours that makeColours has put in the
// picture's palette. Row 116 is the waterline: the port's walls end on it, and drawRiver covers
// what lies below. The river also reads the canvas to find lit windows to mirror, so it has to run
// after the buildings and the bridge. Trees, title and keys then go over the finished view.
constexpr int kRiver = 116;
constexpr int kDeck = 92;

struct MontrealColours {
    Ramp sky, hill, stone, dome, river, bridge, maple, trunk, title;
    int windowLit, windowDark, cross, lamp, outline;
};

MontrealColours makeColours(Palette& p) {
    MontrealColours m;
    m.sky = p.ramp({{6, 10, 28}, {18, 22, 44}, {44, 34, 46}, {62, 44, 32}, {63, 56, 38}}, 22);
    m.hill = p.ramp({{3, 7, 8}, {8, 16, 14}, {18, 24, 18}}, 7);
    m.stone = p.ramp({{12, 10, 12}, {30, 26, 26}, {50, 44, 40}}, 8);
    m.dome = p.ramp({{20, 22, 30}, {44, 46, 52}, {63, 63, 63}}, 7);
    m.river = p.ramp({{3, 6, 16}, {10, 18, 32}, {30, 32, 44}}, 12);
    m.bridge = p.ramp({{4, 12, 10}, {12, 30, 22}, {28, 48, 36}}, 7);
    m.maple = p.ramp({{22, 3, 3}, {46, 10, 4}, {62, 28, 6}, {63, 48, 16}}, 10);
    m.trunk = p.ramp({{6, 4, 4}, {18, 12, 10}}, 3);
    m.title = p.ramp({{63, 63, 60}, {63, 40, 32}, {52, 6, 6}}, 8);
    m.windowLit = p.colour({62, 52, 26});
    m.windowDark = p.colour({10, 10, 18});
    m.cross = p.colour({63, 63, 58});
    m.lamp = p.colour({63, 58, 36});
    m.outline = p.colour({22, 2, 4});
    return m;
}

void drawMountain(Canvas& c, const MontrealColours& m) {
    fillPolygon(
        c, {{30, 104}, {70, 78}, {100, 66}, {124, 64}, {150, 72}, {190, 88}, {220, 104}},
        [&](int x, int y) { return m.hill.at(0.7 - (y - 64) / 60.0 + (x - 110) / 400.0, x, y); });
    const int cx = 112;
    // The ridge passes row 65 at column 112, so a post ending at row 64 stands right on it.
    vline(c, cx, 44, 64, m.cross);
    hline(c, cx - 5, cx + 5, 49, m.cross);
    for (int a = -1; a <= 1; a += 2) c.set(cx + a, 44, m.lamp);
}

void drawOldPort(Canvas& c, const MontrealColours& m) {
    // Each entry is left, right, top. Neighbours overlap by two columns so that no sky shows
    // between them, and the space from 74 to 128 is left for the market hall.
    const int blocks[][3] = {
        {0, 26, 96}, {24, 48, 88}, {46, 74, 100}, {128, 150, 94}, {148, 170, 100}};
    for (const auto& [x1, x2, top] : blocks) {
        shadedBox(c, x1, top, x2, kRiver, m.stone, 0.35, 0.75);
        hline(c, x1, x2, top, m.stone[7]);
        drawWindows(c, x1 + 2, top + 3, x2 - 2, kRiver - 3,
                    {.pitchX = 5,
                     .pitchY = 6,
                     .width = 2,
                     .height = 3,
                     .lit = m.windowLit,
                     .dark = m.windowDark,
                     .litPercent = 45,
                     .seed = std::uint32_t(x1 + 9)});
    }
    // The long market hall with its silver dome.
    shadedBox(c, 72, 96, 130, kRiver, m.stone, 0.45, 0.85);
    // Columns 75, 85, 95 and so on are lit and 80, 90, 100 dark, because x % 10 alternates between
    // 5 and 0.
    for (int x = 75; x < 128; x += 5) vline(c, x, 100, 110, x % 10 ? m.windowLit : m.windowDark);
    shadedBox(c, 92, 86, 110, 96, m.stone, 0.5, 0.9);
    fillEllipse(c, 101, 86, 11, 12, [&](int x, int y) {
        // The ellipse reaches below the dome's base, so its lower half takes a flat stone colour
        // and only the rows down to 86 look silver.
        if (y > 86) return int(m.stone[5]);
        return m.dome.at(0.2 + (x - 90) / 22.0 + (86 - y) / 30.0, x, y);
    });
    // Ribs start lower towards the sides to follow the curve: row 78 in the middle, row 82 at
    // columns 92 and 110.
    for (int x = 92; x <= 110; x += 3) vline(c, x, 78 + std::abs(x - 101) / 2, 85, m.dome[1]);
    vline(c, 101, 70, 74, m.dome[5]);
}

void drawBridge(Canvas& c, const MontrealColours& m) {
    // Piers in the water, a steel truss arching between them, the road deck on top.
    for (int x : {190, 262}) shadedBox(c, x - 4, kDeck, x + 4, kRiver + 10, m.stone, 0.3, 0.7);
    // Half a sine wave between the piers: it meets the deck at row 92 on both ends and peaks at
    // row 66 in column 226.
    auto archTop = [](double x) {
        const double f = (x - 190) / 72.0;
        return kDeck - 26 * std::sin(3.14159 * f);
    };
    for (int x = 190; x <= 262; ++x) {
        const int top = int(archTop(x));
        vline(c, x, top, top + 1, m.bridge[5]);
    }
    // Panels between the piers only: the last one ends on the right pier.
    for (int x = 190; x < 262; x += 8) {
        // Both heights are truncated as in the loop above, so the posts and diagonals meet the
        // arch exactly. Nine panels of 8 columns fill the span of 72.
        const int top = int(archTop(x)), next = int(archTop(x + 8));
        vline(c, x, top, kDeck, m.bridge[3]);
        line(c, x, top, x + 8, kDeck, m.bridge[2]);
        line(c, x, kDeck, x + 8, next, m.bridge[2]);
    }
    for (int x = 266; x < kScreenWidth; x += 6) {
        vline(c, x, kDeck - 10, kDeck, m.bridge[3]);
        line(c, x, kDeck - 10, x + 6, kDeck, m.bridge[2]);
    }
    hline(c, 266, kScreenWidth - 1, kDeck - 10, m.bridge[4]);
    for (int x = 150; x < 186; x += 6) line(c, x, kDeck, x + 6, kDeck - 6, m.bridge[2]);
    hline(c, 150, kScreenWidth - 1, kDeck - 6, m.bridge[4]);
    // The deck and its lamps follow the truss, so that they cover the lower ends of the steelwork.
    fillRect(c, 150, kDeck, kScreenWidth - 1, kDeck + 2, m.bridge[1]);
    for (int x = 154; x < kScreenWidth; x += 9) c.set(x, kDeck - 1, m.lamp);
}

void drawRiver(Canvas& c, const MontrealColours& m) {
    skyGradient(c, kRiver + 1, kCityKeysTop - 1, m.river, 0.9, 0.25);
    // Row y looks at row 232 - y, its mirror image about the waterline: row 122 reflects row 110,
    // the foot of the hall's windows. The hash keeps about 12 in 100 of the matches, which breaks
    // the reflection up. Streaks are drawn only below the waterline and samples taken only above
    // it, so a streak is never mirrored again.
    for (int x = 0; x < kScreenWidth; ++x)
        for (int y = kRiver + 2; y < kCityKeysTop; y += 2)
            if (hash(x, y, 31) % 100 < 12 && c.at(x, 2 * kRiver - y) == m.windowLit)
                hline(c, x - 1, x + 1, y, m.windowLit);
    for (int x = 186; x <= 266; x += 76)
        for (int y = kRiver + 10; y < kCityKeysTop; y += 3) hline(c, x - 3, x + 3, y, m.river[3]);
    waterGlints(c, kRiver + 2, kCityKeysTop - 2, 230, 60, m.river[10], 17);
}

}  // namespace

Picture makeMontreal() {
    Picture p;
    const MontrealColours m = makeColours(p.palette);
    Canvas& c = p.canvas;
    skyGradient(c, 0, kRiver, m.sky, 0.0, 1.0);
    scatterStars(c, 0, 34, 20, 41, m.sky[8], m.dome[6]);
    drawMountain(c, m);
    drawOldPort(c, m);
    drawBridge(c, m);
    drawRiver(c, m);
    drawBushyTree(c, {22, 148}, 13, m.trunk, m.maple, 3);
    drawBushyTree(c, {58, 150}, 10, m.trunk, m.maple, 8);
    drawBushyTree(c, {300, 150}, 12, m.trunk, m.maple, 5);
    drawCityTitle(
        c, "MONTREAL", [&](int x, int y) { return m.title.at((y - kCityTitleTop) / 23.0, x, y); },
        m.outline, m.sky[1]);
    drawCityKeys(c);
    return p;
}

}  // namespace datagen
