// The closing picture: the road out of town into the sunset.

#include <cmath>

#include "pictures.h"
#include "plants.h"
#include "scenery.h"
#include "text.h"
#include "widgets.h"

namespace datagen {

Picture makeOutro() {
    Picture p;
    Canvas& c = p.canvas;
    Palette& pal = p.palette;
    const Ramp sky = pal.ramp({{6, 2, 16}, {30, 6, 34}, {58, 22, 26}, {63, 50, 24}}, 22);
    const Ramp sun = pal.ramp({{63, 36, 10}, {63, 62, 40}}, 6);
    const Ramp land = pal.ramp({{2, 1, 6}, {10, 4, 14}}, 4);
    const Ramp road = pal.ramp({{4, 3, 8}, {16, 12, 20}}, 5);
    const Ramp shadow = pal.ramp({{1, 0, 3}, {4, 2, 6}}, 2);
    const int stripe = pal.colour({63, 52, 24});
    const int horizon = 120;
    skyGradient(c, 0, horizon, sky, 0.0, 1.0);
    // The whole disc is centred on the horizon; the land painted next hides its lower half.
    fillCircle(c, 160, horizon, 34, [&](int x, int y) {
        const int below = horizon - y;
        // Leaves the sky showing in pairs of rows 0-1, 6-7 and 12-13 above the horizon, which cuts
        // bands through the lower part of the sun.
        if (below < 18 && below % 6 < 2) return int(c.at(x, y));
        return sun.at(1.0 - (horizon - y) / 34.0, x, y);
    });
    skyGradient(c, horizon + 1, kScreenHeight - 1, land, 0.9, 0.1);
    fillPolygon(c, {{156, double(horizon)}, {164, double(horizon)}, {300, 200}, {20, 200}},
                [&](int x, int y) { return road.at(0.2 + (y - horizon) / 200.0, x, y); });
    const int farewellTop = 184;
    // The stripe stops short of the farewell line, which stands on the road.
    for (int y = horizon + 2; y < farewellTop - 4; y += 2) {
        const double depth = (y - horizon) / 80.0;
        // The square root makes dashes longer towards the viewer: dash 2 spans about two rows,
        // dash 10 nearly nine. Odd numbers are gaps, so row 160 (9.9, cut to 9) is skipped and row
        // 162 (10.1) is painted.
        if (int(std::sqrt(depth) * 14) % 2) continue;
        const double half = 0.5 + depth * 2;
        hline(c, int(160 - half), int(160 + half), y, stripe);
    }
    // Using the near-black ramp for both trunk and leaves turns the palms into silhouettes against
    // the sunset.
    drawPalm(c, {{24, 200}, {44, 96}, 10, 34, shadow, shadow});
    drawPalm(c, {{296, 200}, {272, 90}, -12, 36, shadow, shadow});
    // The gradient's arguments match the title's top row and its height of 8 font rows times scale
    // 3, so they must change together.
    drawTitle(c, kScreenWidth / 2, 12, "THANKS FOR",
              {.scaleX = 3,
               .scaleY = 3,
               .fill = goldGradient(12, 24),
               .outline = ui::kTitleOutline,
               .shadow = ui::kBlack});
    drawTitle(c, kScreenWidth / 2, 42, "PLAYING",
              {.scaleX = 3,
               .scaleY = 3,
               .fill = goldGradient(42, 24),
               .outline = ui::kTitleOutline,
               .shadow = ui::kBlack});
    drawTextCentred(c, kScreenWidth / 2, farewellTop, "Stay out of trouble, dealer.", ui::kCream);
    return p;
}

}  // namespace datagen
