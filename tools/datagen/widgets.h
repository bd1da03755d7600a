#pragma once
// Interface pieces drawn in the shared colours only, so they look the same
// over every picture: bevelled plates, key caps and key lists.

#include <string_view>
#include <vector>

#include "canvas.h"

namespace datagen {

inline constexpr int kKeyCapSize = 11;

// A raised plate in the panels' blue steel, corners included.
void drawPlate(Canvas& c, int x1, int y1, int x2, int y2);
// A sunken black well inside a plate: the place for text the game prints.
void drawWell(Canvas& c, int x1, int y1, int x2, int y2);
// A dark band with a title in gold, across a plate's top.
void drawPlateTitle(Canvas& c, int x1, int y1, int x2, std::string_view title);
// A key cap showing `key`, 11x11 with its top-left at (x, y); the canvas notes it as a box to
// press.
void drawKeyCap(Canvas& c, int x, int y, char key);

struct KeyLabel {
    char key;
    std::string_view label;
};
// A key cap with its label `gap` pixels after it; the label's text sits level with the cap's
// letter. The box to press takes in the label.
void drawKey(Canvas& c, int x, int y, const KeyLabel& key, int labelColour, int gap = 3);

}  // namespace datagen

namespace datagen {
// The title gold: pale at the top of a band of `height` rows from `top`, deep at its foot.
Paint goldGradient(int top, int height);
}  // namespace datagen
