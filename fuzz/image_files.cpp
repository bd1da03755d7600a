// Picture, colour-table and text-screen files with any header and any length,
// through every operation that reads them. The first byte picks the operation,
// the next two a start position; the rest is the file.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "fuzz_support.h"

using namespace contraband;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    fuzz::enterScratchFolder(false);
    const std::string_view file = fuzz::textOf(data + 3, size - 3);
    fuzz::writeFile("fz.000", file);
    fuzz::writeFile("fz.plt", file);
    fuzz::writeFile("outro2.000", file);
    const int position = (data[1] | data[2] << 8) - 1000;

    auto game = std::make_unique<fuzz::ScriptedGame>("");
    Game& g = game->g;
    g.state.pictureName = "fz";
    game->runToEnd([&] {
        switch (data[0] % 7) {
            case 0:
                return g.pictures.showPicture();
            case 1:
                return g.pictures.applyPalette();
            case 2:
                return g.pictures.showPaletteThenPicture();
            case 3:
                return g.pictures.showPictureWithPalette();
            case 4:
                return g.pictures.fadeInPalette();
            case 5:
                return g.pictures.showPictureAt(position);
            default:
                g.console.text.setScreenMode(ScreenMode::Graphics640);
                g.console.text.setScreenMode(ScreenMode::Text);
                return g.pictures.showTextScreen();
        }
    });
    g.console.text.present();
    const bool sixBits = std::ranges::all_of(g.display.colourTable, [](const Rgb& entry) {
        return entry.red < 64 && entry.green < 64 && entry.blue < 64;
    });
    if (!sixBits) std::abort();
    return 0;
}
