#include "game/game.h"
#include "registry/dealer_file.h"
#include "registry/login.h"
#include "registry/rank_code.h"

namespace contraband {
namespace {

// A new dealer starts at the lowest rank.
constexpr const Rank& kNewRank = kRankTable.front();
constexpr std::int32_t kNewDealerMoney = 100;
constexpr DeclaredKey kNewDealerKeys[] = {{"y", "Yes"}, {"n", "No"}};

// Only a lower-case "y" or "n" answers; every other key is passed over in silence.
bool wantsNewDealer(Game& g) {
    for (;;) {
        g.state.key = g.console.keyboard.readKey(kNewDealerKeys);
        if (g.state.key == "y") return true;
        if (g.state.key == "n") return false;
    }
}

}  // namespace

Next createDealer(Game& g) {
    TextConsole& text = g.console.text;
    GameState& state = g.state;
    text.clearScreen();
    text.printText("Dealer not Found...", true);
    text.printText("", true);
    text.printText("Dou you want " + state.dealerName, true);
    text.printText("to be a new dealer? (y/n)", true);
    if (!wantsNewDealer(g)) {
        text.clearScreen();
        return {Screen::MainMenu};
    }
    text.printText("Adding " + state.dealerName + " to disk...", true);
    state.rankLetter = std::string(kNewRank.letter);
    rewriteDealerFile(g, state.dealerName, state.rankLetter, kNewDealerMoney);
    state.maxMoves = kNewRank.maxMoves;
    state.moves = 0;
    text.clearScreen();
    return {Screen::NewGame};
}

}  // namespace contraband
