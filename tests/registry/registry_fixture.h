#pragma once
// A game on scripted keys, run by calling its functions directly inside a
// game folder, with what the screen shows read back as text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flow/game.h"
#include "platform/headless_platform.h"
#include "presentation/program_end.h"
#include "presentation/random.h"
#include "support/scenario.h"

namespace contraband::test {

// A picture or colour-table file holding `data`.
inline std::string imageFile(std::string_view data) {
    std::string bytes = {char(0xFD), 0, char(0xA0), 0, 0, char(data.size() & 0xFF),
                         char(data.size() >> 8)};
    return bytes.append(data);
}

// The screens of the dealer file, in a folder that holds their pictures: a
// plain colour table for "tokyo", and a "hi" picture of colour 5 throughout,
// so that text over it reads apart from the picture.
struct RegistryGame {
    explicit RegistryGame(std::string_view dealers, std::string_view keys = {})
        : platform(std::vector<std::uint8_t>(keys.begin(), keys.end()), 36000.0),
          random([this] { return platform.timeOfDay(); }),
          g(platform, random) {
        folder.write("dealers.dat", dealers);
        folder.write("tokyo.plt", imageFile(std::string(768, char(40))));
        folder.write("hi.plt", imageFile(std::string(768, char(50))));
        folder.write("hi.000", imageFile(std::string(kScreenBytes, char(5))));
        g.console.setScreenMode(ScreenMode::Graphics320);
    }

    // Runs a step that should stop to wait for one key more than the script holds.
    template <typename Step>
    void runUntilKeysRunOut(Step step) {
        try {
            step();
            ADD_FAILURE() << "the step ended without waiting for another key";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.kind, ProgramEnd::Kind::KeysExhausted);
        }
    }

    std::string row(int r) const {
        return readTextRow({g.display.pixels.begin(), g.display.pixels.end()}, r);
    }
    std::string dealers() const { return folder.read("dealers.dat"); }

    GameFolder folder;
    InGameFolder inFolder{folder};
    HeadlessPlatform platform;
    ClockSeededRandom random;
    Game g;
};

// A row holding the text from column 1, blanks after it.
inline std::string shown(std::string_view text) {
    std::string row(text);
    row.resize(40, ' ');
    return row;
}

}  // namespace contraband::test
