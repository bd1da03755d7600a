/*
 * Paints interface pieces whose light and dark edges make them look raised or sunken, with text
 * laid on top. Corner coordinates are inclusive. Key caps also record a box on the canvas, which
 * drawKey then widens, so that pair of steps must stay together.
 */
#include "widgets.h"

#include "palette.h"
#include "text.h"

namespace datagen {

// The height is at least 1 so that a plate of one row doesn't divide by zero. Its steel fades from
// 0.58 to 0.38.
void drawPlate(Canvas& c, int x1, int y1, int x2, int y2) {
    const Ramp steel{ui::kPanelFirst, ui::kPanelSteps};
    const int h = std::max(1, y2 - y1);
    fillRect(c, x1, y1, x2, y2,
             [&](int x, int y) { return steel.at(0.58 - 0.2 * (y - y1) / h, x, y); });
    hline(c, x1, x2, y1, ui::kPanelDeep);
    hline(c, x1, x2, y2, ui::kPanelDeep);
    vline(c, x1, y1, y2, ui::kPanelDeep);
    vline(c, x2, y1, y2, ui::kPanelDeep);
    hline(c, x1 + 1, x2 - 1, y1 + 1, ui::kPanelShine);
    vline(c, x1 + 1, y1 + 1, y2 - 1, ui::kPanelShine);
    hline(c, x1 + 1, x2 - 1, y2 - 1, ui::kPanelDark);
    // Starting at y1 + 2 leaves the top right corner to the shine.
    vline(c, x2 - 1, y1 + 2, y2 - 1, ui::kPanelDark);
}

// The bevel lies one pixel outside the given box, which stays wholly black.
void drawWell(Canvas& c, int x1, int y1, int x2, int y2) {
    fillRect(c, x1, y1, x2, y2, ui::kBlack);
    hline(c, x1 - 1, x2, y1 - 1, ui::kPanelDark);
    vline(c, x1 - 1, y1 - 1, y2, ui::kPanelDark);
    hline(c, x1 - 1, x2 + 1, y2 + 1, ui::kPanelShine);
    vline(c, x2 + 1, y1 - 1, y2 + 1, ui::kPanelShine);
}

void drawPlateTitle(Canvas& c, int x1, int y1, int x2, std::string_view title) {
    fillRect(c, x1, y1, x2, y1 + 11, ui::kPanelDeep);
    hline(c, x1, x2, y1 + 12, ui::kPanelShine);
    const Ramp gold{ui::kGoldFirst, ui::kGoldSteps};
    // The eight text rows fade from 1.0 to about 0.22.
    drawTextCentred(c, (x1 + x2 + 1) / 2, y1 + 2, title,
                    [&](int x, int y) { return gold.at(1.0 - (y - y1 - 2) / 9.0, x, y); });
}

void drawKeyCap(Canvas& c, int x, int y, char key) {
    const int last = kKeyCapSize - 1;
    fillRect(c, x, y, x + last, y + last, ui::kKeyFace);
    hline(c, x + 1, x + last, y + last, ui::kKeyShadow);
    vline(c, x + last, y + 1, y + last, ui::kKeyShadow);
    hline(c, x, x + last - 1, y, ui::kCream);
    c.set(x, y + last, ui::kBlack);
    c.set(x + last, y, ui::kBlack);
    drawText(c, x + 2, y + 2, std::string_view(&key, 1), ui::kBlack);
    c.keyBoxes.push_back({key, x, y, x + last, y + last});
}

void drawKey(Canvas& c, int x, int y, const KeyLabel& key, int labelColour, int gap) {
    drawKeyCap(c, x, y, key.key);
    drawText(c, x + kKeyCapSize + gap, y + 2, key.label, labelColour);
    // Relies on drawKeyCap having just added its box at the back of the list. With x = 100, gap 3
    // and a 32 pixel label, x2 becomes 145.
    c.keyBoxes.back().x2 = x + kKeyCapSize + gap + textWidth(key.label) - 1;
}

}  // namespace datagen

namespace datagen {

// The paint holds copies, so it can outlive this call. The shade falls from 1.0 to 0.3 at seven
// tenths of the height, then climbs to 0.66.
Paint goldGradient(int top, int height) {
    const Ramp gold{ui::kGoldFirst, ui::kGoldSteps};
    return [gold, top, height](int x, int y) {
        const double f = double(y - top) / std::max(1, height - 1);
        // A bright rim near the foot gives the letters a rounded, metal look.
        const double t = f < 0.7 ? 1.0 - f : 0.3 + (f - 0.7) * 1.2;
        return gold.at(t, x, y);
    };
}

}  // namespace datagen
