// The game's icon for desktop menus: a case of bills on the night blue of the
// title, drawn small in the top-left corner of a picture and scaled up whole.

#include "icon.h"

#include <string>
#include <vector>

#include "app/png.h"
#include "goods_icons.h"
#include "text.h"

namespace datagen {

Picture makeIcon() {
    Picture p;
    Canvas& c = p.canvas;
    const Ramp night = p.palette.ramp({{2, 2, 10}, {12, 6, 28}, {26, 10, 34}}, 8);
    const Ramp leather = p.palette.ramp({{14, 6, 2}, {34, 18, 6}, {52, 34, 14}}, 6);
    const Ramp gold{ui::kGoldFirst, ui::kGoldSteps};
    const int last = kIconSize - 1;
    // A square with its corners cut, so that it reads as a tile on any menu.
    fillRect(c, 0, 0, last, last,
             [&](int x, int y) { return night.at(0.2 + 0.6 * y / last, x, y); });
    for (int i = 0; i < 2; ++i) {
        hline(c, 0, 1 - i, i, ui::kBlack);
        hline(c, last - 1 + i, last, i, ui::kBlack);
        hline(c, 0, 1 - i, last - i, ui::kBlack);
        hline(c, last - 1 + i, last, last - i, ui::kBlack);
    }
    // The handle, then the case with its lid's seam and two clasps.
    fillRect(c, 11, 5, 20, 10, ui::kBlack);
    fillRect(c, 12, 6, 19, 10, leather[1]);
    fillRect(c, 14, 8, 17, 10, ui::kBlack);
    fillRect(c, 3, 10, 28, 27, ui::kBlack);
    fillRect(c, 4, 11, 27, 26, [&](int x, int y) {
        return leather.at(0.9 - 0.5 * (y - 11) / 15.0 - 0.2 * (x - 4) / 23.0, x, y);
    });
    hline(c, 4, 27, 15, leather[0]);
    hline(c, 4, 27, 16, leather[5]);
    for (int x : {8, 21}) fillRect(c, x, 14, x + 2, 17, gold.shade(0.8));
    drawTextCentred(c, 16 + 1, 18 + 1, "$", ui::kBlack);
    drawTextCentred(c, 16, 18, "$", gold.shade(1.0));
    return p;
}

void writeIcons(const std::filesystem::path& folder, const Picture& icon) {
    std::vector<std::uint8_t> palette;
    for (const Rgb& rgb : icon.palette.entries())
        palette.insert(palette.end(), {rgb.red, rgb.green, rgb.blue});
    for (int scale : {1, 2, 4, 8}) {
        const int size = kIconSize * scale;
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) pixels.push_back(icon.canvas.at(x / scale, y / scale));
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = folder / "hicolor" / sized / "apps";
        std::filesystem::create_directories(apps);
        if (!contraband::writePng((apps / "contraband.png").string(), size, size, pixels,
                                  std::span<const std::uint8_t, 768>(palette.data(), 768)))
            throw std::runtime_error("cannot write the " + sized + " icon in " + apps.string());
    }
}

}  // namespace datagen
