// The ruined dealer: his last bills blowing away under a grey sky. The game
// slides this picture across the screen, so it is made of large, bold shapes.

#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "scenery.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

// The game slides this picture along the screen's rows, so that the end of
// each row comes to stand beside the start of the next. The storm therefore
// depends on the position along the rows alone, running on from the end of one
// row to the start of the next, and so does its dither: a pattern of seven
// steps, which (as 7 does not divide a row's 320 pixels) lies in diagonals.
void slidingStorm(Canvas& c, Ramp storm, double tTop, double tBottom) {
    constexpr int kOrder[7] = {0, 4, 1, 5, 2, 6, 3};
    for (int k = 0; k < kScreenBytes; ++k) {
        const double row = double(k) / kScreenWidth / (kScreenHeight - 1);
        const double position =
            std::clamp(tTop + (tBottom - tTop) * row, 0.0, 1.0) * (storm.count - 1);
        const int base = int(position);
        const double threshold = (kOrder[k % 7] + 0.5) / 7;
        c.pixels[std::size_t(k)] =
            std::uint8_t(storm[base + (position - base > threshold ? 1 : 0)]);
    }
}

void drawBill(Canvas& c, Ramp green, double cx, double cy, double angle) {
    const double ca = std::cos(angle), sa = std::sin(angle);
    auto corner = [&](double dx, double dy) {
        return Pt{cx + dx * ca - dy * sa, cy + dx * sa + dy * ca};
    };
    fillPolygon(
        c, {corner(-13, -6), corner(13, -6), corner(13, 6), corner(-13, 6)},
        [&](int x, int y) { return green.at(0.55 + 0.3 * ca - 0.1 * ((x + y) % 3 == 0), x, y); });
    fillCircle(c, cx, cy, 3.5, green[1]);
}

}  // namespace

Picture makeRuined() {
    Picture p;
    Canvas& c = p.canvas;
    const Ramp storm = p.palette.ramp({{4, 4, 6}, {14, 14, 18}, {24, 22, 26}}, 12);
    const Ramp green = p.palette.ramp({{6, 16, 8}, {20, 36, 18}, {40, 52, 34}}, 7);
    const Ramp blood = p.palette.ramp({{63, 50, 40}, {63, 16, 10}, {30, 2, 2}}, 8);
    slidingStorm(c, storm, 0.9, 0.1);
    for (int i = 0; i < 9; ++i)
        drawBill(c, green, 20 + 36 * i + int(hash(i) % 10), 120 + 18 * std::sin(i * 1.7),
                 std::sin(i * 2.3) * 0.9);
    drawTitle(c, kScreenWidth / 2, 30, "RUINED",
              {.scaleX = 6,
               .scaleY = 6,
               .fill = [&](int x, int y) { return blood.at((y - 30) / 47.0, x, y); },
               .outline = ui::kBlack,
               .shadow = storm[0],
               .shadowOffset = 3});
    drawTextCentred(c, kScreenWidth / 2, 150, "No money, no goods, no deal.", ui::kLightGrey);
    drawPlate(c, 96, 170, 223, 190);
    drawTextCentred(c, kScreenWidth / 2, 177, "Press Enter", ui::kWhite);
    return p;
}

}  // namespace datagen
