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
        g.state.key = g.console.readKey(kNewDealerKeys);
        if (g.state.key == "y") return true;
        if (g.state.key == "n") return false;
    }
}

}  // namespace

Next createDealer(Game& g) {
    Console& console = g.console;
    GameState& state = g.state;
    console.clearScreen();
    console.printText("Dealer not Found...", true);
    console.printText("", true);
    console.printText("Dou you want " + state.dealerName, true);
    console.printText("to be a new dealer? (y/n)", true);
    if (!wantsNewDealer(g)) {
        console.clearScreen();
        return {Screen::MainMenu};
    }
    console.printText("Adding " + state.dealerName + " to disk...", true);
    state.rankLetter = std::string(kNewRank.letter);
    rewriteDealerFile(g, state.dealerName, state.rankLetter, kNewDealerMoney);
    state.maxMoves = kNewRank.maxMoves;
    state.moves = 0;
    console.clearScreen();
    return {Screen::NewGame};
}

}  // namespace contraband
