#include "flow/screens.h"
#include "trading/prices.h"

namespace contraband {

// Starts a game for the dealer the login has just set up. Goods held at the end
// of the last game are kept: only the city, the money and the prices start afresh.
Next newGame(Game& g) {
    g.state.pictureName = "misc";
    g.pictures.blackoutPalette();
    g.pictures.showPicture();
    grabPanel(g.display, g.panels.panelBufferA, panel_places::kTravel.grab);
    grabPanel(g.display, g.panels.panelBufferB, panel_places::kHelp.grab);
    g.console.text.clearScreen();

    g.state.city = 1;
    g.state.money = 100;
    g.state.cityPicture = "miami";
    rollPrices(g);
    g.console.text.setColor(15);
    return {Screen::CityScreen};
}

}  // namespace contraband
