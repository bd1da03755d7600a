// The main menu: a dealer waiting under a street lamp in front of the city at
// night, the game's name, and the menu keys on a plate.

#include <cmath>
#include <utility>

#include "pictures.h"
#include "scenery.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

constexpr int kStreet = 160;

struct NightColours {
    Ramp sky, towers, street, light, coat;
    // The sky's and the towers' ramps running on into the lamp's light.
    Ramp skyLit, towersLit;
    int windowLit, windowDark;
};

// `night` running on into the lamp's light: `count` more entries, made right after it.
Ramp runIntoLamplight(Palette& p, Ramp night, Rgb next, int count) {
    p.ramp({next, {46, 38, 26}, {63, 58, 40}}, count);
    return {night.first, night.count + count};
}

NightColours makeColours(Palette& p) {
    NightColours n;
    n.sky = p.ramp({{1, 1, 6}, {6, 5, 18}, {18, 10, 30}}, 14);
    n.skyLit = runIntoLamplight(p, n.sky, {22, 14, 30}, 12);
    n.towers = p.ramp({{2, 2, 6}, {8, 8, 16}, {16, 15, 26}}, 8);
    n.towersLit = runIntoLamplight(p, n.towers, {20, 18, 28}, 12);
    n.street = p.ramp({{3, 3, 6}, {12, 12, 16}, {26, 24, 22}}, 10);
    n.light = p.ramp({{8, 7, 10}, {30, 26, 18}, {63, 58, 38}}, 10);
    n.coat = p.ramp({{4, 3, 3}, {16, 12, 8}, {30, 24, 16}}, 6);
    n.windowLit = p.colour({56, 48, 26});
    n.windowDark = p.colour({6, 6, 14});
    return n;
}

void drawSkyline(Canvas& c, const NightColours& n) {
    for (int x = 0; x < kScreenWidth;) {
        const int width = 14 + int(hash(x, 1) % 22), top = 60 + int(hash(x, 2) % 60);
        shadedBox(c, x, top, x + width - 1, kStreet, n.towers, 0.2, 0.6);
        drawWindows(c, x + 2, top + 3, x + width - 3, kStreet - 3,
                    {.pitchX = 4,
                     .pitchY = 5,
                     .width = 2,
                     .height = 2,
                     .lit = n.windowLit,
                     .dark = n.windowDark,
                     .litPercent = 25,
                     .seed = std::uint32_t(x)});
        x += width + 1;
    }
}

// The lamp's light on the sky and the towers round its head: each of their pixels moves up
// its own ramp towards the lamp's colour, the more the nearer it is, so the scene shows
// through a smooth glow. Dark windows light up as the towers do, lit ones keep their colour
// until the glow outshines them.
void drawGlow(Canvas& c, const NightColours& n, int cx, int cy, double radius) {
    const int reach = int(radius);
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x) {
            const double d = std::hypot(x - cx, (y - cy) * 1.2) / radius;
            if (d >= 1 || !Canvas::inside(x, y)) continue;
            const double glow = std::pow(1 - d, 1.2);
            int pixel = c.at(x, y);
            if (pixel == n.windowDark || (pixel == n.windowLit && glow > 0.8)) pixel = n.towers[1];
            for (const auto& [night, lit] : {std::pair{n.sky, n.skyLit}, {n.towers, n.towersLit}}) {
                const int step = pixel - night.first;
                if (step < 0 || step >= night.count) continue;
                const double from = double(step) / (lit.count - 1);
                c.set(x, y, lit.at(from + (1 - from) * glow, x, y));
            }
        }
}

// The lamp: a glow round its head and a pool of light on the wet street.
void drawLamp(Canvas& c, const NightColours& n, int x) {
    const int top = 96;
    drawGlow(c, n, x, top + 4, 34);
    fillEllipse(c, x, 184, 46, 11, [&](int px, int y) {
        return n.light.at(0.7 - std::hypot((px - x) / 46.0, (y - 184) / 11.0) * 0.7, px, y);
    });
    vline(c, x - 14, top, 186, n.towers[1]);
    vline(c, x - 13, top, 186, n.towers[3]);
    hline(c, x - 14, x, top, n.towers[3]);
    fillPolygon(
        c, {{x - 5.0, top + 5.0}, {x - 3.0, top + 1.0}, {x + 3.0, top + 1.0}, {x + 5.0, top + 5.0}},
        n.towers[2]);
    hline(c, x - 4, x + 4, top + 5, n.light[9]);
    hline(c, x - 3, x + 3, top + 6, n.light[8]);
}

// Lit windows mirrored in the wet street, broken into streaks.
void drawReflections(Canvas& c, const NightColours& n) {
    for (int y = kStreet + 2; y < kScreenHeight; y += 2)
        for (int x = 0; x < kScreenWidth; ++x)
            if (c.at(x, 2 * kStreet - y) == n.windowLit && hash(x, y) % 100 < 35)
                hline(c, x, x + 1, y, n.light[3]);
}

void drawDealer(Canvas& c, const NightColours& n, double x) {
    const double feet = 188;
    auto coat = [&](int px, int py) {
        return n.coat.at(0.2 + (x - px) / 14.0 + 0.1 * (py < 150), px, py);
    };
    fillPolygon(c,
                {{x - 9, feet - 8},
                 {x - 7, feet - 46},
                 {x - 4, feet - 52},
                 {x + 4, feet - 52},
                 {x + 7, feet - 46},
                 {x + 10, feet - 8}},
                coat);
    fillRect(c, int(x - 6), int(feet - 8), int(x - 3), int(feet), n.coat[0]);
    fillRect(c, int(x + 3), int(feet - 8), int(x + 6), int(feet), n.coat[0]);
    fillCircle(c, x, feet - 57, 4.5, n.coat[1]);
    fillRect(c, int(x - 8), int(feet - 61), int(x + 8), int(feet - 60), n.coat[0]);
    fillRect(c, int(x - 5), int(feet - 67), int(x + 5), int(feet - 61), n.coat[1]);
    // The briefcase.
    fillRect(c, int(x + 9), int(feet - 24), int(x + 21), int(feet - 14), n.coat[3]);
    hline(c, int(x + 13), int(x + 17), int(feet - 26), n.coat[4]);
    hline(c, int(x + 9), int(x + 21), int(feet - 20), n.coat[1]);
}

}  // namespace

Picture makeMainMenu() {
    Picture p;
    const NightColours n = makeColours(p.palette);
    Canvas& c = p.canvas;
    skyGradient(c, 0, kStreet, n.sky, 0.0, 1.0);
    scatterStars(c, 0, 60, 50, 77, n.sky[8], ui::kLightGrey);
    drawSkyline(c, n);
    skyGradient(c, kStreet + 1, kScreenHeight - 1, n.street, 0.3, 0.1);
    drawReflections(c, n);
    drawLamp(c, n, 44);
    drawDealer(c, n, 40);
    drawTitle(c, kScreenWidth / 2, 10, "CONTRABAND",
              {.scaleX = 3,
               .scaleY = 4,
               .fill = goldGradient(10, 32),
               .outline = ui::kTitleOutline,
               .shadow = ui::kBlack,
               .spacing = 1});
    drawPlate(c, 110, 72, 290, 176);
    drawPlateTitle(c, 112, 74, 288, "MAIN MENU");
    const KeyLabel keys[] = {
        {'s', "Start a game"}, {'a', "About"}, {'b', "Best dealer"}, {'q', "Quit"}};
    for (int i = 0; i < 4; ++i) drawKey(c, 130, 96 + 19 * i, keys[i], ui::kWhite);
    return p;
}

}  // namespace datagen
