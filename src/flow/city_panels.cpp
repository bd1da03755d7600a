#include "flow/screens.h"
#include "game/hand_over.h"

// The help and quit panels over the city screen.
namespace contraband {
namespace {

constexpr DeclaredKey kQuitKeys[] = {{"y", "Yes"}, {"n", "No"}};

}  // namespace

void showHelp(Game& g) {
    openPanel(g.display, g.panels.saveUnder, g.panels.panelBufferB, panel_places::kHelp);
    g.console.narrator.describe("help");
    g.console.keyboard.waitKey();
    closePanel(g.display, g.panels.saveUnder, panel_places::kHelp);
}

std::optional<Next> confirmQuit(Game& g) {
    openPanel(g.display, g.panels.saveUnder, g.panels.panelBufferC, panel_places::kQuit);
    g.console.narrator.describe("quit");
    g.state.key = g.console.keyboard.readKey(kQuitKeys);
    // The game is abandoned unsaved; any other answer stays in `key` for the city screen.
    if (g.state.key == "y") return handOver(g, {Screen::MainMenu});
    closePanel(g.display, g.panels.saveUnder, panel_places::kQuit);
    return std::nullopt;
}

}  // namespace contraband
