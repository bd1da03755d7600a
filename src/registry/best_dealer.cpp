/*
 * One pass over the dealer file leaves the richest record in `g.best`. The screen prints from
 * there, so the scan must come before the printing. A key press then leads to the main menu.
 */
#include "registry/best_dealer.h"

#include <string>

#include "game/hand_over.h"
#include "registry/dealer_file.h"
#include "registry/dealer_name.h"
#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "registry/registry_screens.h"

namespace contraband {
namespace {

constexpr int kBestDealerColour = 23;

}  // namespace

void findBestDealer(Game& g) {
    BestDealerValues& best = g.best;
    const std::string contents = loadDealerFile(g.console);
    // Only the money starts afresh: when no record exceeds 0, the name and letter keep their
    // earlier values.
    best.bestMoney = 0;
    DealerFileReader reader(contents);
    while (std::optional<DealerRecord> record = reader.readDealerRecord()) {
        // With 500, 900 and 900 in file order, the second is kept and the third skipped.
        if (record->money <= best.bestMoney) continue;
        best.bestMoney = record->money;
        best.bestName = record->name;
        best.bestLetter = rankLetterOf(record->rankCode);
    }
    // A letter without a rank leaves the earlier title.
    if (const Rank* rank = findRank(best.bestLetter)) best.bestTitle = rank->title;
}

Next bestDealerScreen(Game& g) {
    TextConsole& text = g.console.text;
    const BestDealerValues& best = g.best;
    g.state.pictureName = "hi";
    findBestDealer(g);
    text.setColor(kBestDealerColour);
    g.pictures.showPaletteThenPicture();
    text.setTextWindow(1, kTextRows);
    text.printCentered(upperCase(best.bestName), 8);
    text.printCentered("Rank: " + best.bestTitle, 9);
    text.printCentered("With", 12);
    text.printCentered(" " + std::to_string(best.bestMoney) + "$", 13);
    g.console.keyboard.waitKey();
    return handOver(g, {Screen::MainMenu});
}

}  // namespace contraband
