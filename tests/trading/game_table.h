#pragma once
// A game on the headless platform for calling the trading screens directly:
// scripted keys, a fixed clock, and the rows as the player sees them.

#include <string>
#include <string_view>
#include <vector>

#include "flow/game.h"
#include "platform/headless_platform.h"
#include "presentation/program_end.h"
#include "presentation/random.h"
#include "support/scenario.h"

namespace contraband::test {

class GameTable {
  public:
    explicit GameTable(std::string_view keys, double clock = 36000.0)
        : platform(std::vector<std::uint8_t>(keys.begin(), keys.end()), clock),
          random([this] { return platform.timeOfDay(); }),
          g(platform, random) {
        g.console.setScreenMode(ScreenMode::Graphics320);
    }

    // Runs `step` until it is done or waits for a key after the script is used
    // up; true when it was stopped waiting.
    template <typename Step>
    bool runUntilKeysRunOut(Step&& step) {
        try {
            step();
            return false;
        } catch (const ProgramEnd& end) {
            return end.kind == ProgramEnd::Kind::KeysExhausted;
        }
    }

    std::string row(int r) const {
        return readTextRow(
            std::vector<std::uint8_t>(g.display.pixels.begin(), g.display.pixels.end()), r);
    }

    HeadlessPlatform platform;
    ClockSeededRandom random;
    Game g;
};

// `text` padded with blanks to a whole row of 40 cells.
inline std::string fullRow(std::string_view text) {
    std::string row(text);
    row.resize(40, ' ');
    return row;
}

}  // namespace contraband::test
