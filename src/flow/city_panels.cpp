#include "flow/hand_over.h"
#include "flow/screens.h"

namespace contraband {
namespace {

// A panel over the city picture: what it covers is kept in saveUnder and put
// back when it closes, so the city picture never has to be loaded again.
void openPanel(Game& g, const Panel& panel, const PanelPlace& place) {
    grabPanel(g.display, g.panels.saveUnder, place.saved);
    drawPanel(g.display, panel, place.drawAt);
}

void closePanel(Game& g, const PanelPlace& place) {
    drawPanel(g.display, g.panels.saveUnder, place.drawAt);
}

}  // namespace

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
