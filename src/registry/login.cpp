/*
 * Turns a typed name into a playing dealer by searching the dealer file from its first record. A
 * match supplies the rank, the rank supplies the title and move limit, and the move counter
 * restarts before the new game screen. A name without a match goes to createDealer, which reads it
 * from the shared game state.
 */
#include "registry/login.h"

#include <iostream>
#include <string>

#include "registry/dealer_file.h"
#include "registry/dealer_name.h"
#include "registry/registry_screens.h"
#include "registry/tokyo_screen.h"

namespace contraband {
namespace {

constexpr std::string_view kDamagedFile = "ERROR IN FILE!!!";

// A dealer on file without a rank cannot play; the program ends in text mode
// with a status that tells a caller the file is damaged.
[[noreturn]] void stopOnDamagedFile(TextConsole& text, const DealerRecord& record) {
    std::cerr << "contraband: " << kDealerFileName << ": the record of \"" << record.name
              << "\" holds no rank letter: " << kDamagedFile << '\n';
    text.clearScreen();
    text.setScreenMode(ScreenMode::Graphics640);
    text.setScreenMode(ScreenMode::Text);
    text.printText(kDamagedFile, true);
    endWithError(kDamagedFile);
}

}  // namespace

std::optional<DealerRecord> findDealer(Game& g, std::string_view name) {
    // The reader holds only a view of this string, so the contents must outlive it.
    const std::string contents = loadDealerFile(g.console);
    DealerFileReader reader(contents);
    while (std::optional<DealerRecord> record = reader.readDealerRecord()) {
        if (record->name == name) return record;
    }
    return std::nullopt;
}

void welcomeBack(Game& g, const Rank& rank, const DealerRecord& record) {
    TextConsole& text = g.console.text;
    text.lineEnd();
    text.lineEnd();
    text.printText("Welcome back, " + std::string(rank.title) + " " + record.name, true);
    g.console.keyboard.waitKey();
    text.clearScreen();
}

Next loginDealer(Game& g) {
    TextConsole& text = g.console.text;
    GameState& state = g.state;
    openTokyoTextScreen(g);
    text.printText("Enter Your dealer's name -> ", false);
    state.dealerName = dealerNameOf(g.console.keyboard.inputText());

    const std::optional<DealerRecord> record = findDealer(g, state.dealerName);
    if (!record) return createDealer(g);
    // A code shorter than 17 bytes gives an empty letter, for which findRank returns null just as
    // for an unknown one.
    state.rankLetter = rankLetterOf(record->rankCode);
    const Rank* rank = findRank(state.rankLetter);
    // This does not return for a null rank, which is what makes the dereferences below valid.
    if (!rank) stopOnDamagedFile(text, *record);
    state.rankTitle = rank->title;
    state.maxMoves = rank->maxMoves;
    state.moves = 0;
    welcomeBack(g, *rank, *record);
    text.clearScreen();
    return {Screen::NewGame};
}

}  // namespace contraband
