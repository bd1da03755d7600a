#include "registry/tokyo_screen.h"

namespace contraband {

void openTokyoTextScreen(Game& g) {
    g.console.clearScreen();
    g.state.pictureName = "tokyo";
    g.pictures.applyPalette();
    g.console.clearScreen();
    g.console.setTextWindow(1, kTextRows);
}

}  // namespace contraband
