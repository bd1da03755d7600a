// Placeholder entry points until the screens of this subsystem are written.
#include "flow/screens.h"

namespace contraband {
Next titleSequence(Game& g) {
    g.console.setScreenMode(ScreenMode::Graphics320);
    return {Screen::MainMenu};
}
void exitSequence(Game&) {}
Next mainMenu(Game& g) {
    g.state.pictureName = "main";
    g.pictures.showPictureWithPalette();
    // The key goes into the shared state, so it stays readable after this screen returns.
    g.state.key = g.console.readKey();
    // Only a lower-case "q" ends the loop; after another key the menu is entered anew and its
    // picture shown again.
    if (g.state.key == "q") return {Screen::ExitSequence};
    return {Screen::MainMenu};
}
Next aboutScreen(Game&) { return {Screen::MainMenu}; }
Next newGame(Game&) { return {Screen::CityScreen}; }
Next cityScreen(Game&) { return {Screen::MainMenu}; }
void showHelp(Game&) {}
// An empty result tells the caller that there is no screen to change to; `key` is left untouched.
std::optional<Next> confirmQuit(Game&) { return std::nullopt; }
}  // namespace contraband
