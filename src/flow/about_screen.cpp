/*
 * Shows the about picture until a key is pressed, then returns to the main menu.
 */
#include "flow/screens.h"
#include "game/hand_over.h"

namespace contraband {

Next aboutScreen(Game& g) {
    g.state.pictureName = "about";
    g.pictures.showPictureWithPalette();
    g.console.keyboard.waitKey();
    return handOver(g, {Screen::MainMenu});
}

}  // namespace contraband
