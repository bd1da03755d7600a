// The main menu: a dealer waiting under a street lamp in front of the city at
// night, the game's name, and the menu keys on a plate.

#include <cmath>

#include "pictures.h"
#include "scenery.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

constexpr int kStreet = 160;

struct NightColours {
    Ramp sky, towers, street, light, coat;
    int windowLit, windowDark;
};

NightColours makeColours(Palette& p) {
    NightColours n;
    n.sky = p.ramp({{1, 1, 6}, {6, 5, 18}, {18, 10, 30}}, 14);
    n.towers = p.ramp({{2, 2, 6}, {8, 8, 16}, {16, 15, 26}}, 8);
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

// The lamp's light falls in a cone onto the wet street.
void drawLamp(Canvas& c, const NightColours& n, int x) {
    const int top = 70;
    for (int y = top + 6; y < kScreenHeight; ++y) {
        const double half = (y - top) * 0.45;
        for (int px = int(x - half); px <= int(x + half); ++px) {
            const double t = 0.75 - (y - top) / 260.0 - std::abs(px - x) / (half * 3 + 1);
            if (Canvas::inside(px, y)) c.set(px, y, n.light.at(t, px, y));
        }
    }
    vline(c, x - 14, top, kScreenHeight - 1, n.towers[1]);
    vline(c, x - 13, top, kScreenHeight - 1, n.towers[3]);
    hline(c, x - 14, x, top, n.towers[3]);
    fillRect(c, x - 4, top + 1, x + 4, top + 4, n.towers[2]);
    hline(c, x - 3, x + 3, top + 5, n.light[9]);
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
