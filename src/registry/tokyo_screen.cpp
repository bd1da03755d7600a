/*
 * Sets the picture name before applyPalette, which takes no argument, between two screen
 * clearings.
 */
#include "registry/tokyo_screen.h"

namespace contraband {

void openTokyoTextScreen(Game& g) {
    g.console.text.clearScreen();
    g.state.pictureName = "tokyo";
    g.pictures.applyPalette();
    g.console.text.clearScreen();
    g.console.text.setTextWindow(1, kTextRows);
}

}  // namespace contraband
