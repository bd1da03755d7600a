/*
 * Cuts rectangles out of the screen and draws them back elsewhere, together with the key boxes
 * inside them. openPanel saves what the panel will cover before drawing it and sets the screen's
 * own boxes aside; closePanel restores both from the same buffer, so that buffer must stay
 * untouched in between.
 */
#include "presentation/panels.h"

#include <algorithm>

namespace contraband {

void grabPanel(Display& display, Panel& buffer, Rect rect) {
    // The fixed rectangles always fit; clipping keeps a wrong one from writing past the screen.
    const int x1 = std::clamp(rect.x1, 0, kScreenWidth - 1);
    // The lower bound is x1, so even a reversed rectangle yields one column and the sizes below
    // stay positive.
    const int x2 = std::clamp(rect.x2, x1, kScreenWidth - 1);
    const int y1 = std::clamp(rect.y1, 0, kScreenHeight - 1);
    const int y2 = std::clamp(rect.y2, y1, kScreenHeight - 1);
    buffer.width = x2 - x1 + 1;
    buffer.height = y2 - y1 + 1;
    buffer.pixels.clear();
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) buffer.pixels.push_back(display.pixel(x, y));
    buffer.keyBoxes.clear();
    // Boxes that stick out of the rectangle are left out. The others are measured from its corner:
    // a box from x 110 to 120 in a rectangle starting at 102 is kept as 8 to 18.
    for (const KeyBox& box : display.keyBoxes)
        if (box.x1 >= x1 && box.x2 <= x2 && box.y1 >= y1 && box.y2 <= y2)
            buffer.keyBoxes.push_back(
                {box.key, box.x1 - x1, box.y1 - y1, box.x2 - x1, box.y2 - y1});
}

void drawPanel(Display& display, const Panel& buffer, Point at) {
    for (int r = 0; r < buffer.height; ++r) {
        for (int c = 0; c < buffer.width; ++c) {
            const int x = at.x + c;
            const int y = at.y + r;
            if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) continue;
            display.pixel(x, y) = buffer.pixels[std::size_t(r * buffer.width + c)];
        }
    }
}

void openPanel(Display& display, Panel& saveUnder, const Panel& panel, const PanelPlace& place) {
    grabPanel(display, saveUnder, place.saved);
    drawPanel(display, panel, place.drawAt);
    // Follows grabPanel, which reads the same list. The clear gives the moved-from list a definite
    // empty state.
    saveUnder.covered = std::move(display.keyBoxes);
    display.keyBoxes.clear();
    const Point at = place.drawAt;
    for (const KeyBox& box : panel.keyBoxes)
        display.keyBoxes.push_back(
            {box.key, box.x1 + at.x, box.y1 + at.y, box.x2 + at.x, box.y2 + at.y});
}

void closePanel(Display& display, const Panel& saveUnder, const PanelPlace& place) {
    // Drawn at drawAt, so that point must be the top-left corner of the saved rectangle.
    drawPanel(display, saveUnder, place.drawAt);
    display.keyBoxes = saveUnder.covered;
}

}  // namespace contraband
