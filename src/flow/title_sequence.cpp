#include <algorithm>

#include "flow/screens.h"
#include "game/hand_over.h"

namespace contraband {
namespace {

// The colour fade leaves the colour-table bytes in the top rows; a black bar hides them.
constexpr int kPaletteBarRows = 6;
constexpr long kEmptyScreenRounds = 4000;

// The title art and the quit panel come from "misc", loaded while the colour
// table is black so that the sheet itself is never seen.
void grabTitleArtAndQuitPanel(Game& g) {
    g.state.pictureName = "misc";
    g.pictures.blackoutPalette();
    g.pictures.showPicture();
    grabPanel(g.display, g.panels.panelBufferA, panel_places::kTitleArtA);
    grabPanel(g.display, g.panels.panelBufferB, panel_places::kTitleArtB);
    grabPanel(g.display, g.panels.panelBufferC, panel_places::kQuit.grab);
}

}  // namespace

Next titleSequence(Game& g) {
    g.console.text.setScreenMode(ScreenMode::Graphics320);
    g.console.text.clearScreen();
    grabTitleArtAndQuitPanel(g);
    g.console.text.clearScreen();

    drawPanel(g.display, g.panels.panelBufferA, panel_places::kTitleArtAAt);
    g.console.narrator.describe("title");
    g.pictures.fadeInPalette();
    std::fill_n(g.display.pixels.begin(), kPaletteBarRows * kScreenWidth, 0);
    g.console.keyboard.waitKey();

    g.console.text.clearScreen();
    g.console.tones.pause(kEmptyScreenRounds);
    drawPanel(g.display, g.panels.panelBufferB, panel_places::kTitleArtBAt);
    g.console.narrator.describe("slogan");
    g.console.keyboard.waitKey();
    return handOver(g, {Screen::MainMenu});
}

}  // namespace contraband
