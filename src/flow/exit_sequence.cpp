#include "flow/screens.h"

namespace contraband {

// Ends on the 80-column text screen with the cursor where the system's prompt
// should follow. Nothing is written to any file on the way out.
void exitSequence(Game& g) {
    g.state.pictureName = "outro";
    g.pictures.showPaletteThenPicture();
    g.console.keyboard.waitKey();
    g.pictures.blackoutPalette();
    g.console.text.clearScreen();

    // The text mode keeps the column count of the mode before it: going through
    // the wide graphics mode gives 80 columns, and the mode change brings back
    // the standard colours after the black-out.
    g.console.text.setScreenMode(ScreenMode::Graphics640);
    g.console.text.setScreenMode(ScreenMode::Text);
    g.pictures.showTextScreen();
    g.console.text.locate(8, 1);
}

}  // namespace contraband
