/*
 * Draws the parts common to the city pictures: the title in the caller's colours, and a plate with
 * two rows of four keys, each key a letter with its word. The plate goes first, since the keys are
 * drawn on top of it.
 */
#include "city_frame.h"

#include "palette.h"
#include "text.h"
#include "widgets.h"

namespace datagen {

void drawCityTitle(Canvas& c, std::string_view name, const Paint& fill, int outline, int shadow) {
    drawTitle(c, kScreenWidth / 2, kCityTitleTop, name,
              {.scaleX = 4,
               .scaleY = 3,
               .fill = fill,
               .outline = outline,
               .shadow = shadow,
               .spacing = 2});
}

void drawCityKeys(Canvas& c) {
    drawPlate(c, 0, kCityKeysTop, kScreenWidth - 1, kScreenHeight - 1);
    const KeyLabel rows[2][4] = {
        {{'t', "Travel"}, {'h', "Help"}, {'i', "Inventory"}, {'q', "Quit"}},
        {{'d', "Drugs"}, {'c', "Cigs"}, {'o', "Others"}, {'b', "Beer"}}};
    const int columns[4] = {10, 90, 160, 258};
    // The key rows start at y 160 and 178.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            drawKey(c, columns[col], kCityKeysTop + 10 + 18 * row, rows[row][col],
                    row == 0 ? ui::kWhite : ui::kCream);
}

}  // namespace datagen
