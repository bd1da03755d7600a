// The about screen: what the game is and how it is played.

#include "goods_icons.h"
#include "pictures.h"
#include "scenery.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

constexpr int kWellTop = 42, kWellBottom = kScreenHeight - 26;

}  // namespace

Picture makeAbout() {
    Picture p;
    Canvas& c = p.canvas;
    const Ramp back = p.palette.ramp({{2, 2, 8}, {12, 6, 24}, {26, 10, 30}}, 16);
    fillRect(c, 0, 0, kScreenWidth - 1, kScreenHeight - 1, [&](int x, int y) {
        return back.at(0.15 + 0.6 * y / kScreenHeight + ((x + 2 * y) % 80 < 40 ? 0.2 : 0.0), x, y);
    });
    drawTitle(c, kScreenWidth / 2, 6, "ABOUT",
              {.scaleX = 3,
               .scaleY = 3,
               .fill = goldGradient(6, 24),
               .outline = ui::kTitleOutline,
               .shadow = ui::kBlack,
               .spacing = 2});
    drawPlate(c, 6, 36, kScreenWidth - 7, kScreenHeight - 7);
    drawWell(c, 12, kWellTop, kScreenWidth - 13, kWellBottom);
    const char* lines[] = {
        "You are a small-time dealer with",
        "$100 and a name to make.",
        "",
        "Travel between Miami, Tokyo,",
        "New York and Montreal. Prices",
        "change on every trip: buy low",
        "here, sell high there, in four",
        "markets: drugs, cigs, beer, others.",
        "",
        "The police raid one trip in eight.",
        "Your rank sets how many trips a",
        "game lasts; finish to be promoted.",
        "The richest dealer tops the list.",
    };
    // A blank line between paragraphs is half a line, so the text ends well above the goods.
    int y = kWellTop + 4;
    for (const char* line : lines) {
        drawText(c, 20, y, line, y < 62 ? ui::kYellow : ui::kCream);
        y += *line ? 9 : 4;
    }
    // A row of the goods on offer under the text, as far above the well's foot as the
    // text is below its top.
    const GoodsColours goods = makeGoodsColours(p.palette);
    const IconDrawer icons[] = {drawLeaf,
                                drawBlotter,
                                drawCartonIn<&GoodsColours::red>,
                                drawCaseIn<&GoodsColours::brown>,
                                drawBottle,
                                drawPistol,
                                drawAmmoBox,
                                drawCartonIn<&GoodsColours::blue>,
                                drawBills};
    const int step = 28, first = kScreenWidth / 2 - step * 9 / 2 + (step - kIconWidth) / 2;
    const int iconsTop = kWellBottom - 3 - kIconHeight;
    for (int i = 0; i < 9; ++i) icons[i](c, first + step * i, iconsTop, goods);
    drawTextCentred(c, kScreenWidth / 2, kScreenHeight - 20, "Press any key", ui::kLightGrey);
    return p;
}

}  // namespace datagen
