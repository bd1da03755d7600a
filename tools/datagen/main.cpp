// datagen OUTDIR [--preview DIR] [--icons DIR]: writes every picture, colour
// table and the closing text screen into OUTDIR; with --preview also a PPM of
// each picture, with --icons the desktop icon in the hicolor sizes. Beside the
// pictures, the key boxes each picture draws, for the game to make them buttons.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "icon.h"
#include "pictures.h"
#include "presentation/key_boxes.h"

namespace {

using datagen::Picture;

const std::pair<const char*, Picture (*)()> kPictures[] = {
    {"misc", datagen::makeMisc},           {"main", datagen::makeMainMenu},
    {"about", datagen::makeAbout},         {"miami", datagen::makeMiami},
    {"tokyo", datagen::makeTokyo},         {"newyork", datagen::makeNewYork},
    {"montreal", datagen::makeMontreal},   {"drugs", datagen::makeDrugsMarket},
    {"cigs", datagen::makeCigsMarket},     {"beer", datagen::makeBeerMarket},
    {"others", datagen::makeOthersMarket}, {"hi", datagen::makeBestDealer},
    {"fuck", datagen::makeRaid},           {"ruined", datagen::makeRuined},
    {"outro", datagen::makeOutro},
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> preview;
    std::optional<std::filesystem::path> icons;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--preview") preview = argv[i + 1];
        if (option == "--icons") icons = argv[i + 1];
    }
    if (argc < 2 || argc % 2 != 0 || 2 + 2 * (bool(preview) + bool(icons)) != argc) {
        std::cerr << "usage: datagen OUTDIR [--preview DIR] [--icons DIR]\n";
        return 2;
    }
    try {
        const std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        if (preview) std::filesystem::create_directories(*preview);
        std::string keyBoxes;
        for (const auto& [name, make] : kPictures) {
            const Picture picture = make();
            datagen::writePicture(out, name, picture);
            for (const contraband::KeyBox& box : picture.canvas.keyBoxes)
                keyBoxes += contraband::keyBoxLine(name, box);
            if (preview) datagen::writePreview(*preview / (std::string(name) + ".ppm"), picture);
        }
        datagen::writeTextScreen(out, "outro2.000", datagen::makeClosingText());
        std::ofstream boxes(out / contraband::kKeyBoxFileName, std::ios::binary);
        if (!(boxes << keyBoxes).flush()) throw std::runtime_error("cannot write the key boxes");
        if (icons) datagen::writeIcons(*icons, datagen::makeIcon());
    } catch (const std::exception& e) {
        std::cerr << "datagen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
