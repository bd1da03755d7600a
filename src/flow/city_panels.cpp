#include "flow/city_panels.h"

#include "flow/hand_over.h"
#include "flow/screens.h"

namespace contraband {

void openPanel(Game& g, const Panel& panel, const PanelPlace& place) {
    grabPanel(g.display, g.panels.saveUnder, place.saved);
    drawPanel(g.display, panel, place.drawAt);
}

void closePanel(Game& g, const PanelPlace& place) {
    drawPanel(g.display, g.panels.saveUnder, place.drawAt);
}

void showHelp(Game& g) {
    openPanel(g, g.panels.panelBufferB, panel_places::kHelp);
    g.console.waitKey();
    closePanel(g, panel_places::kHelp);
}

std::optional<Next> confirmQuit(Game& g) {
    openPanel(g, g.panels.panelBufferC, panel_places::kQuit);
    g.state.key = g.console.readKey();
    // The game is abandoned unsaved; any other answer stays in `key` for the city screen.
    if (g.state.key == "y") return handOver(g, {Screen::MainMenu});
    closePanel(g, panel_places::kQuit);
    return std::nullopt;
}

}  // namespace contraband
