#pragma once
// Small pictures of the goods, shown beside their names in the markets.

#include "canvas.h"
#include "palette.h"

namespace datagen {

struct GoodsColours {
    Ramp green, brown, red, blue, gold, grey, glass;
};
GoodsColours makeGoodsColours(Palette& p);

inline constexpr int kIconWidth = 16, kIconHeight = 12;
// Draws one good's icon with its top-left corner at (x, y).
using IconDrawer = void (*)(Canvas&, int x, int y, const GoodsColours&);

void drawLeaf(Canvas& c, int x, int y, const GoodsColours& g);
void drawCactus(Canvas& c, int x, int y, const GoodsColours& g);
void drawBlotter(Canvas& c, int x, int y, const GoodsColours& g);
void drawBlock(Canvas& c, int x, int y, const GoodsColours& g);
void drawVial(Canvas& c, int x, int y, const GoodsColours& g);
// A carton of cigarettes, or a case of beer bottles, in the brand's colour.
void drawCarton(Canvas& c, int x, int y, Ramp colour, const GoodsColours& g);
void drawCase(Canvas& c, int x, int y, Ramp glass, const GoodsColours& g);
template <Ramp GoodsColours::*colour>
void drawCartonIn(Canvas& c, int x, int y, const GoodsColours& g) {
    drawCarton(c, x, y, g.*colour, g);
}
template <Ramp GoodsColours::*glass>
void drawCaseIn(Canvas& c, int x, int y, const GoodsColours& g) {
    drawCase(c, x, y, g.*glass, g);
}
void drawBottle(Canvas& c, int x, int y, const GoodsColours& g);
void drawPistol(Canvas& c, int x, int y, const GoodsColours& g);
void drawAmmoBox(Canvas& c, int x, int y, const GoodsColours& g);
void drawBills(Canvas& c, int x, int y, const GoodsColours& g);

}  // namespace datagen
