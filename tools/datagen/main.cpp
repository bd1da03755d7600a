// datagen OUTDIR [--preview DIR]: writes every picture, colour table and the
// closing text screen into OUTDIR; with --preview also a PPM of each picture.

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "pictures.h"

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
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--preview")) {
        std::cerr << "usage: datagen OUTDIR [--preview DIR]\n";
        return 2;
    }
    try {
        const std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        for (const auto& [name, make] : kPictures) {
            const Picture picture = make();
            datagen::writePicture(out, name, picture);
            if (argc == 4) {
                std::filesystem::create_directories(argv[3]);
                datagen::writePreview(std::filesystem::path(argv[3]) / (std::string(name) + ".ppm"),
                                      picture);
            }
        }
        datagen::writeTextScreen(out, "outro2.000", datagen::makeClosingText());
    } catch (const std::exception& e) {
        std::cerr << "datagen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
