// A dealer with no money and no goods is ruined: the game ends unsaved.
#include <algorithm>

#include "events/event_screens.h"
#include "game/hand_over.h"

namespace contraband {
namespace {

constexpr int kSlideStep = 5;
constexpr int kSlideEnd = 320;
constexpr double kDisplayFrameSeconds = 1.0 / 60;
constexpr DeclaredKey kRuinedKeys[] = {{kEnterKey, "Enter"}};

bool isRuined(const GameState& s) {
    return s.money == 0 &&
           std::all_of(s.holdings.begin(), s.holdings.end(), [](float h) { return h == 0; });
}

}  // namespace

std::optional<Next> ruinCheck(Game& g) {
    if (!isRuined(g.state)) return std::nullopt;
    return Next{Screen::RuinedScreen};
}

Next ruinedScreen(Game& g) {
    g.pictures.blackoutPalette();
    g.console.text.clearScreen();
    g.state.pictureName = "ruined";
    g.pictures.applyPalette();
    g.console.text.clearScreen();
    // Read once: every step of the slide draws the same picture from memory.
    const std::vector<std::uint8_t> picture = g.pictures.loadPicture();
    g.pictures.drawPictureAt(picture, 0);
    g.console.tones.playTune("o0c1");
    g.console.tones.pause(10000);

    g.console.keyboard.declareKeys({WaitKind::Keys, kRuinedKeys});
    for (;;) {
        for (int slidePosition = 0; slidePosition <= kSlideEnd; slidePosition += kSlideStep) {
            g.pictures.drawPictureAt(picture, slidePosition);
            g.state.key = g.console.keyboard.pollKey();
            if (g.state.key == kEnterKey) {
                g.console.keyboard.declareKeys({});
                return handOver(g, {Screen::MainMenu});
            }
            g.console.tones.sleepFor(kDisplayFrameSeconds);  // one display frame, asleep
        }
    }
}

}  // namespace contraband
