#include "flow/hand_over.h"
#include "flow/screens.h"

namespace contraband {

Next aboutScreen(Game& g) {
    g.state.pictureName = "about";
    g.pictures.showPictureWithPalette();
    g.console.waitKey();
    return handOver(g, {Screen::MainMenu});
}

}  // namespace contraband
