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
// A carton of cigarettes in the brand's colour.
void drawCartonRed(Canvas& c, int x, int y, const GoodsColours& g);
void drawCartonBlue(Canvas& c, int x, int y, const GoodsColours& g);
void drawCartonGreen(Canvas& c, int x, int y, const GoodsColours& g);
void drawCartonGold(Canvas& c, int x, int y, const GoodsColours& g);
void drawCartonGrey(Canvas& c, int x, int y, const GoodsColours& g);
// A case of beer: bottles in the brand's glass.
void drawCaseBrown(Canvas& c, int x, int y, const GoodsColours& g);
void drawCaseGreen(Canvas& c, int x, int y, const GoodsColours& g);
void drawCaseBlue(Canvas& c, int x, int y, const GoodsColours& g);
void drawCaseRed(Canvas& c, int x, int y, const GoodsColours& g);
void drawBottle(Canvas& c, int x, int y, const GoodsColours& g);
void drawPistol(Canvas& c, int x, int y, const GoodsColours& g);
void drawAmmoBox(Canvas& c, int x, int y, const GoodsColours& g);
void drawBills(Canvas& c, int x, int y, const GoodsColours& g);

}  // namespace datagen
