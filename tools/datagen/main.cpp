// datagen OUTDIR [--preview DIR] [--icons DIR]: writes every picture, colour
// table, the closing text screen and the pictures' descriptions into OUTDIR;
// with --preview also a PPM of each picture, with --icons the desktop icon in
// the hicolor sizes. Beside the pictures, the key boxes each picture draws, for
// the game to make them buttons.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "icon.h"
#include "pictures.h"
#include "presentation/key_boxes.h"
#include "presentation/picture_descriptions.h"

namespace {

using datagen::Picture;

// Each picture with the line said when it is shown, for a player who cannot see
// it: what it shows, and the words drawn on it. The keys drawn on it are said
// from the game's own tables at each wait.
struct PictureFile {
    const char* name;
    Picture (*make)();
    const char* description;  // nothing for the sheet that is never shown whole
};

const PictureFile kPictures[] = {
    {"misc", datagen::makeMisc, nullptr},
    {"main", datagen::makeMainMenu,
     "Main menu: a dealer waits under a street lamp in front of the city at night."},
    {"about", datagen::makeAbout,
     "About: You are a small-time dealer with 100 dollars and a name to make. Travel between "
     "Miami, "
     "Tokyo, New York and Montreal. Prices change on every trip: buy low here, sell high there, "
     "in four markets: drugs, cigs, beer, others. The police raid one trip in eight. Your rank "
     "sets how many trips a game lasts; finish to be promoted. The richest dealer tops the "
     "list."},
    {"miami", datagen::makeMiami,
     "Miami: a striped sun going down into the sea, pastel hotels on the shore, palm trees "
     "over the beach."},
    {"tokyo", datagen::makeTokyo,
     "Tokyo by night: Mount Fuji under the moon, a pagoda, the red and white tower and a "
     "street of neon signs."},
    {"newyork", datagen::makeNewYork,
     "New York at dusk: skyscrapers with lit windows, and the statue with her torch in the "
     "harbour."},
    {"montreal", datagen::makeMontreal,
     "Montreal on an autumn evening: the mountain with its lit cross, the old port, the green "
     "bridge over the river, red maples."},
    {"drugs", datagen::makeDrugsMarket, "The drugs market."},
    {"cigs", datagen::makeCigsMarket, "The cigs market."},
    {"beer", datagen::makeBeerMarket, "The beer market."},
    {"others", datagen::makeOthersMarket, "The others market."},
    {"hi", datagen::makeBestDealer, "The best dealer, under a trophy:"},
    {"fuck", datagen::makeRaid,
     "Busted! A police car with its lights going in front of your building, behind police "
     "tape."},
    {"ruined", datagen::makeRuined,
     "Ruined: your last bills blow away under a grey sky. No money, no goods, no deal."},
    {"outro", datagen::makeOutro,
     "Thanks for playing: the road out of town into the sunset. Stay out of trouble, dealer."},
};

// The pieces of "misc" the game draws over other screens, and their lines.
const datagen::Description kPieces[] = {
    {"title", "Contraband."},
    {"slogan", "Buy low, sell high!"},
    {"travel", "Travel to another city, or any other key to stay."},
    {"help",
     "City keys: t, Travel. h, Help. i, Inventory. q, Quit. d, Drugs. c, Cigs. o, Others. b, "
     "Beer."},
    {"quit", "Quit game?"},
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
        std::vector<datagen::Description> descriptions;
        for (const PictureFile& file : kPictures) {
            const Picture picture = file.make();
            datagen::writePicture(out, file.name, picture);
            for (const contraband::KeyBox& box : picture.canvas.keyBoxes)
                keyBoxes += contraband::keyBoxLine(file.name, box);
            if (preview)
                datagen::writePreview(*preview / (std::string(file.name) + ".ppm"), picture);
            if (file.description) descriptions.push_back({file.name, file.description});
            for (const auto& [row, label] : picture.canvas.rowLabels)
                descriptions.push_back({contraband::rowLabelName(file.name, row), label});
        }
        descriptions.insert(descriptions.end(), std::begin(kPieces), std::end(kPieces));
        datagen::writeDescriptions(out / "descriptions.txt", descriptions);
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
