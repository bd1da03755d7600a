#include "presentation/console.h"

#include <cstdio>
#include <string>

#include "platform/game_folder.h"
#include "platform/system.h"
#include "presentation/program_end.h"

namespace contraband {
namespace {

// The report is drawn like any text, on cells of colour 0. When the colour
// table in force shows the text colour as colour 0 (after a black-out, all of
// them), the player would see nothing and never learn why the game stopped:
// the report then goes on a cleared screen in the default colours.
void makeReportLegible(TextConsole& text) {
    const Display& display = text.display();
    if (display.mode != ScreenMode::Graphics320) return;
    const auto& colours = display.colourTable;
    if (colours[display.textColour & 0xFF] != colours[0]) return;
    text.restoreDefaultPalette();
    text.clearScreen();
    if (colours[display.textColour & 0xFF] == colours[0]) text.setColor(15);
}

}  // namespace

Console::Console(Display& display, Platform& platform)
    : text(display, platform, narrator),
      tones(text, platform),
      keyboard(text, tones, platform, narrator) {}

void Console::setGameFolder(std::filesystem::path folder) {
    gameFolder_ = std::move(folder);
    narrator.setDescriptionsFile(gameFile(kDescriptionsFileName));
}

std::string Console::gameFile(std::string_view name) const {
    return textOfPath(gameFolder_ / pathOfText(name));
}

void stopWithError(Console& console, std::string_view text, std::string_view detail) {
    makeReportLegible(console.text);
    console.text.lineEnd();
    console.text.printText(text, true);
    console.text.printText("Hit any key to return to system", false);
    // Told on stderr first: a player who closes the window instead of pressing
    // a key still learns what went wrong.
    const std::string_view line = detail.empty() ? text : detail;
    std::fprintf(stderr, "contraband: %.*s\n", static_cast<int>(line.size()), line.data());
    console.tones.sleepFor(0.5);
    console.keyboard.waitForNewKey();
    console.text.lineEnd();
    endWithError(text);
}

void endWithError(std::string_view text) {
    throw ProgramEnd{{Ending::Kind::Error, 1, std::string(text)}};
}

}  // namespace contraband
