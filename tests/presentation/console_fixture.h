#pragma once
// A console on a headless platform with scripted keys.

#include <string>
#include <string_view>
#include <vector>

#include "headless/headless_platform.h"
#include "presentation/console.h"
#include "presentation/display.h"
#include "presentation/font.h"
#include "support/screen_text.h"

namespace contraband::test {

struct ConsoleRig {
    explicit ConsoleRig(std::string_view keys = {})
        : platform(std::vector<std::uint8_t>(keys.begin(), keys.end()), 0),
          console(display, platform) {
        console.text.setScreenMode(ScreenMode::Graphics320);
    }

    // True when the cell holds `c` in `colour` on colour 0.
    bool cellIs(int row, int column, char c, int colour) const {
        const Glyph& glyph = font8x8()[static_cast<unsigned char>(c)];
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int want = (glyph[std::size_t(y)] & (0x80 >> x)) ? colour : 0;
                if (pixelAt((column - 1) * 8 + x, (row - 1) * 8 + y) != want) return false;
            }
        return true;
    }

    // The 40 cells of a text row, read in the text colour only.
    std::string row(int r) const { return readTextRow(display.pixels, r, display.textColour); }

    int pixelAt(int x, int y) const { return display.pixels[std::size_t(y * kScreenWidth + x)]; }
    std::pair<int, int> cursor() const { return {display.cursorRow, display.cursorColumn}; }

    HeadlessPlatform platform;
    Display display;
    Console console;
};

}  // namespace contraband::test
