// The best dealer's screen: a gold-framed black band where the game prints the
// name, the rank, "With" and the money (rows 8, 9, 12 and 13), under a title
// and over a trophy.

#include <cmath>

#include "pictures.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

// Rows 7 to 15 of the text grid stay black for the printed lines.
constexpr int kBandTop = 6 * 8, kBandBottom = 15 * 8 - 1;

// The sine keeps fold between 0.05 and 0.95 and repeats about every 30 pixels across; the inner
// sine shifts it with y, so the folds sway instead of running straight down. The last factor dims
// the top to 0.55 and reaches almost 1 on the bottom row. The ramp is captured by value because
// the returned Paint outlives this call.
Paint velvetFolds(Ramp velvet) {
    return [velvet](int x, int y) {
        const double fold = 0.5 + 0.45 * std::sin(x * 0.21 + std::sin(y * 0.03) * 1.5);
        return velvet.at(fold * (0.55 + 0.45 * y / kScreenHeight), x, y);
    };
}

void drawTrophy(Canvas& c, Ramp gold, const Paint& behind, int cx, int top) {
    // Brightest 4 pixels left of the centre, darker to both sides and downwards. The colour
    // depends on the pixel's place alone, so parts that overlap show no seam.
    auto metal = [&](int x, int y) {
        return gold.at(0.9 - std::abs(x - cx + 4) / 22.0 - (y - top) / 200.0, x, y);
    };
    fillEllipse(c, cx, top + 4, 20, 4, gold[4]);
    fillPolygon(c,
                {{cx - 20.0, top + 4.0},
                 {cx + 20.0, top + 4.0},
                 {cx + 14.0, top + 26.0},
                 {cx + 4.0, top + 34.0},
                 {cx - 4.0, top + 34.0},
                 {cx - 14.0, top + 26.0}},
                metal);
    fillEllipse(c, cx, top + 4, 17, 2.5, gold[1]);
    for (int side : {-1, 1}) {
        fillEllipse(c, cx + side * 21, top + 13, 7, 8, metal);
        // Opens the handle by painting the backdrop again. It has to be the same paint as around
        // the trophy, or the folds would not line up through the hole.
        fillEllipse(c, cx + side * 21, top + 13, 4, 5, behind);
    }
    fillRect(c, cx - 3, top + 34, cx + 3, top + 44, metal);
    fillPolygon(c,
                {{cx - 14.0, top + 52.0},
                 {cx - 10.0, top + 44.0},
                 {cx + 10.0, top + 44.0},
                 {cx + 14.0, top + 52.0}},
                metal);
    drawTextCentred(c, cx, top + 12, "$", gold[0]);
}

}  // namespace

Picture makeBestDealer() {
    Picture p;
    Canvas& c = p.canvas;
    const Ramp velvet = p.palette.ramp({{6, 0, 2}, {24, 2, 8}, {40, 8, 14}}, 12);
    const Ramp gold = p.palette.ramp({{20, 10, 0}, {44, 30, 6}, {63, 56, 26}, {63, 63, 52}}, 10);
    const Paint curtain = velvetFolds(velvet);
    fillRect(c, 0, 0, kScreenWidth - 1, kScreenHeight - 1, curtain);
    drawTitle(c, kScreenWidth / 2, 8, "BEST DEALER",
              {.scaleX = 3,
               .scaleY = 4,
               .fill = goldGradient(8, 32),
               .outline = ui::kTitleOutline,
               .shadow = ui::kBlack,
               .spacing = 1});
    fillRect(c, 0, kBandTop, kScreenWidth - 1, kBandBottom, ui::kBlack);
    // The rails fall on rows 45-46 and 121-122, one row of curtain away from the black band.
    for (int y : {kBandTop - 3, kBandBottom + 2}) {
        hline(c, 0, kScreenWidth - 1, y, gold[7]);
        hline(c, 0, kScreenWidth - 1, y + 1, gold[3]);
    }
    // A small ornament between the rank line and "With".
    const int mid = (9 * 8 + 11 * 8) / 2 + 4;
    // mid is 84, inside text row 11 (80 to 87), which is not one of the printed rows; the diamond,
    // on rows 81 to 86, keeps to it too.
    for (int x = 100; x < 220; ++x) c.set(x, mid, gold.at(1.0 - std::abs(x - 160) / 60.0, x, mid));
    fillPolygon(c, {{160, mid - 3.0}, {163, double(mid)}, {160, mid + 3.0}, {157, double(mid)}},
                gold[9]);
    drawTrophy(c, gold, curtain, kScreenWidth / 2, kBandBottom + 12);
    return p;
}

}  // namespace datagen
