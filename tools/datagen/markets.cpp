// The four market pictures: one layout, driven by a table. A scene across the
// top with the market's name, the goods on their price rows with their keys,
// and a black column where the game prints each price. Rows 21..24 stay black
// for the buy and sell dialogs.

#include <cmath>
#include <string_view>
#include <vector>

#include "goods_icons.h"
#include "pictures.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

constexpr int kCell = 8;
constexpr int kPriceColumn = 34;  // where the game prints "$" and the price
constexpr int kPriceX = (kPriceColumn - 1) * kCell;
constexpr int kHeaderBottom = 47;
constexpr int kListTop = 52, kListBottom = 147;  // the black well of the list
constexpr int kKeysTop = 148;
constexpr int kDialogTop = 20 * kCell, kDialogBottom = 24 * kCell - 1;

int rowTop(int row) {
    return (row - 1) * kCell;
}

struct Scene {
    Ramp back, props, accent, title;
    int outline;
};

struct Good {
    char key;
    std::string_view name;
    IconDrawer icon;
};

struct MarketArt {
    std::string_view title;
    int firstPriceRow;
    std::vector<Good> goods;
    void (*drawScene)(Canvas&, Palette&, Scene&);
};

// A dim back alley: a brick wall under a lamp, a door left ajar, bins.
void alleyScene(Canvas& c, Palette& p, Scene& s) {
    s.back = p.ramp({{6, 3, 4}, {22, 9, 8}, {40, 18, 12}}, 10);
    s.props = p.ramp({{2, 2, 4}, {10, 11, 14}, {22, 24, 28}}, 5);
    s.accent = p.ramp({{20, 16, 6}, {50, 44, 20}, {63, 62, 44}}, 5);
    s.title = p.ramp({{50, 63, 36}, {20, 58, 10}, {4, 28, 4}}, 8);
    s.outline = p.colour({2, 10, 2});
    const double lampX = 40, lampY = 12;
    fillRect(c, 0, 0, kScreenWidth - 1, kHeaderBottom, [&](int x, int y) {
        const double light = 1.0 - std::hypot(x - lampX, (y - lampY) * 1.6) / 200.0;
        const bool mortar = y % 6 == 5 || (x + (y / 6 % 2) * 7) % 14 == 0;
        return s.back.at(mortar ? light - 0.45 : light - 0.1 * (hash(x / 14, y / 6) % 3), x, y);
    });
    // The lamp on its bracket.
    hline(c, 20, int(lampX), 4, s.props[2]);
    vline(c, 20, 2, 8, s.props[2]);
    fillPolygon(c, {{lampX - 6, 10}, {lampX - 3, 5}, {lampX + 3, 5}, {lampX + 6, 10}}, s.props[1]);
    hline(c, int(lampX) - 5, int(lampX) + 5, 10, s.accent[4]);
    hline(c, int(lampX) - 4, int(lampX) + 4, 11, s.accent[3]);
    // A door left ajar, light falling out.
    fillRect(c, 262, 10, 290, kHeaderBottom, s.props[0]);
    fillRect(c, 265, 13, 287, kHeaderBottom, s.accent[2]);
    fillPolygon(c, {{265, 13}, {276, 16}, {276, kHeaderBottom + 1.0}, {265, kHeaderBottom + 1.0}},
                s.props[1]);
    // Rubbish bins by the wall.
    for (int x : {296, 308}) {
        fillRect(c, x - 5, 34, x + 5, kHeaderBottom, [&](int px, int py) {
            return s.props.at(0.8 - (px - x + 5) / 14.0 + ((px - x) % 3 == 0 ? -0.2 : 0.0), px, py);
        });
        fillRect(c, x - 6, 32, x + 6, 33, s.props[3]);
    }
}

// A tobacco shop: shelves of cartons in bright brand colours.
void shopScene(Canvas& c, Palette& p, Scene& s) {
    s.back = p.ramp({{10, 6, 3}, {28, 17, 8}, {44, 30, 16}}, 10);
    s.props = p.ramp({{50, 8, 8}, {60, 60, 60}, {10, 20, 50}, {60, 50, 10}, {10, 40, 16}}, 5);
    s.accent = p.ramp({{30, 30, 34}, {56, 56, 60}}, 4);
    s.title = p.ramp({{63, 63, 63}, {63, 36, 30}, {44, 6, 6}}, 8);
    s.outline = p.colour({20, 2, 2});
    fillRect(c, 0, 0, kScreenWidth - 1, kHeaderBottom,
             [&](int x, int y) { return s.back.at(0.3 + 0.4 * (hash(x / 3) % 4) / 3.0, x, y); });
    for (int shelf : {22, 46}) {
        fillRect(c, 0, shelf - 1, kScreenWidth - 1, shelf, s.back[9]);
        for (int x = 2; x < kScreenWidth - 8; x += 11) {
            const int brand = int(hash(x, shelf) % 5);
            fillRect(c, x, shelf - 16, x + 8, shelf - 2, s.props[brand]);
            hline(c, x, x + 8, shelf - 12, s.props[1]);
            vline(c, x + 8, shelf - 16, shelf - 2, s.back[1]);
        }
    }
}

// A bar: a wooden back wall, bottles and frothy glasses.
void barScene(Canvas& c, Palette& p, Scene& s) {
    s.back = p.ramp({{8, 4, 2}, {24, 12, 5}, {40, 24, 10}}, 10);
    s.props = p.ramp({{8, 22, 6}, {20, 44, 12}}, 4);
    s.accent = p.ramp({{40, 22, 2}, {63, 44, 8}, {63, 63, 56}}, 6);
    s.title = p.ramp({{63, 60, 40}, {63, 42, 8}, {40, 20, 2}}, 8);
    s.outline = p.colour({16, 6, 0});
    fillRect(c, 0, 0, kScreenWidth - 1, kHeaderBottom, [&](int x, int y) {
        return s.back.at(0.6 - 0.25 * ((x % 24) == 0) + 0.15 * std::sin(x * 0.6 + y * 0.1), x, y);
    });
    fillRect(c, 0, 40, kScreenWidth - 1, kHeaderBottom, s.back[9]);
    for (int x = 6; x < kScreenWidth; x += 26) {
        fillRect(c, x, 18, x + 5, 39, s.props.shade(0.4 + 0.3 * (x % 3)));
        fillRect(c, x + 2, 11, x + 3, 17, s.props[1]);
        fillRect(c, x + 12, 26, x + 19, 39, s.accent.shade(0.45));
        fillRect(c, x + 12, 23, x + 19, 26, s.accent[5]);
    }
    // The name hangs on a dark board, so that no froth or glass shows inside its letters.
    for (int x : {104, 215}) vline(c, x, 0, 4, s.accent[0]);
    fillRect(c, 84, 5, 235, 39, [&](int x, int y) {
        return s.back.at((y - 5) % 7 == 6 ? 0.0 : 0.12 + 0.08 * (hash(x / 19, (y - 5) / 7) % 2), x,
                         y);
    });
    hline(c, 84, 235, 5, s.back[4]);
    vline(c, 84, 5, 39, s.back[3]);
    vline(c, 235, 5, 39, s.back[0]);
}

// A back-room warehouse of stencilled crates.
void warehouseScene(Canvas& c, Palette& p, Scene& s) {
    s.back = p.ramp({{4, 5, 6}, {14, 16, 18}, {26, 28, 30}}, 8);
    s.props = p.ramp({{18, 12, 5}, {38, 26, 12}, {52, 40, 20}}, 8);
    s.accent = p.ramp({{8, 8, 8}, {30, 6, 4}}, 2);
    s.title = p.ramp({{56, 60, 50}, {36, 44, 28}, {14, 20, 10}}, 8);
    s.outline = p.colour({4, 6, 2});
    fillRect(c, 0, 0, kScreenWidth - 1, kHeaderBottom,
             [&](int x, int y) { return s.back.at(0.3 + y / 90.0, x, y); });
    for (int x = 0; x < kScreenWidth; x += 36) {
        const int top = 14 + int(hash(x) % 3) * 4;
        fillRect(c, x + 2, top, x + 33, kHeaderBottom, [&](int px, int py) {
            return s.props.at(0.5 + 0.2 * ((px / 3 + py) % 2), px, py);
        });
        line(c, x + 2, top, x + 33, kHeaderBottom, s.props[1]);
        line(c, x + 33, top, x + 2, kHeaderBottom, s.props[1]);
        hline(c, x + 2, x + 33, top, s.props[7]);
    }
}

const MarketArt kMarkets[] = {
    {"DRUGS",
     9,
     {{'p', "Pot", drawLeaf},
      {'m', "Mescaline", drawCactus},
      {'a', "Acids", drawBlotter},
      {'h', "Hash", drawBlock},
      {'c', "PCP", drawVial}},
     alleyScene},
    {"CIGS",
     10,
     {{'e', "Extra \"M\"", drawCartonIn<&GoodsColours::red>},
      {'d', "Delauriers", drawCartonIn<&GoodsColours::blue>},
      {'f', "Flyers", drawCartonIn<&GoodsColours::green>},
      {'m', "Margoros", drawCartonIn<&GoodsColours::gold>},
      {'c', "Canals", drawCartonIn<&GoodsColours::grey>}},
     shopScene},
    {"BEER",
     10,
     {{'b', "Back Slash", drawCaseIn<&GoodsColours::brown>},
      {'m', "Motton", drawCaseIn<&GoodsColours::green>},
      {'l', "L'Ostie", drawCaseIn<&GoodsColours::blue>},
      {'w', "Wild Thing", drawCaseIn<&GoodsColours::red>}},
     barScene},
    {"OTHERS",
     9,
     {{'v', "Vodka", drawBottle},
      {'g', "Guns", drawPistol},
      {'a', "Ammo", drawAmmoBox},
      {'f', "False Bills", drawBills}},
     warehouseScene},
};

void drawList(Canvas& c, const MarketArt& market, const GoodsColours& colours) {
    drawPlate(c, 0, kHeaderBottom + 1, kScreenWidth - 1, kKeysTop + 11);
    // As far from the right edge as from the left, so that its border shows;
    // the prices (three digits at most) end before it.
    drawWell(c, 4, kListTop, kScreenWidth - 5, kListBottom);
    drawText(c, 46, kListTop + 2, "ITEM", ui::kGoldFirst + 4);
    drawText(c, kPriceX, kListTop + 2, "PRICE", ui::kGoldFirst + 4);
    int row = market.firstPriceRow;
    for (const Good& good : market.goods) {
        const int y = rowTop(row);
        drawKeyCap(c, 10, y - 2, good.key);
        good.icon(c, 26, y - 3, colours);
        drawText(c, 46, y, good.name, ui::kCream);
        c.rowLabels.emplace(row, good.name);
        const int end = 46 + textWidth(good.name);
        // The whole row is the item's box, up to the prices.
        c.keyBoxes.back().x2 = end - 1;
        for (int x = end + 6; x < kPriceX - 6; x += 4) c.set(x, y + 6, ui::kDarkGrey);
        row += 2;
    }
    const KeyLabel keys[] = {{'b', "Buy"}, {'s', "Sell"}, {'q', "Leave"}};
    for (int i = 0; i < 3; ++i) drawKey(c, 60 + 76 * i, kKeysTop + 1, keys[i], ui::kWhite);
    fillRect(c, 0, kDialogTop, kScreenWidth - 1, kDialogBottom, ui::kBlack);
    drawPlate(c, 0, kDialogBottom + 1, kScreenWidth - 1, kScreenHeight - 1);
}

Picture makeMarket(const MarketArt& market) {
    Picture p;
    Scene scene;
    market.drawScene(p.canvas, p.palette, scene);
    drawTitle(p.canvas, kScreenWidth / 2, 10, market.title,
              {.scaleX = 4,
               .scaleY = 3,
               .fill = [&](int x, int y) { return scene.title.at((y - 10) / 23.0, x, y); },
               .outline = scene.outline,
               .shadow = ui::kBlack,
               .spacing = 2});
    drawList(p.canvas, market, makeGoodsColours(p.palette));
    return p;
}

}  // namespace

Picture makeDrugsMarket() {
    return makeMarket(kMarkets[0]);
}
Picture makeCigsMarket() {
    return makeMarket(kMarkets[1]);
}
Picture makeBeerMarket() {
    return makeMarket(kMarkets[2]);
}
Picture makeOthersMarket() {
    return makeMarket(kMarkets[3]);
}

}  // namespace datagen
