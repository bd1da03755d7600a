#include "registry/end_of_game.h"

#include "registry/dealer_file.h"
#include "registry/rank_code.h"
#include "registry/tokyo_screen.h"

namespace contraband {

std::optional<Next> endOfGame(Game& g) {
    GameState& state = g.state;
    if (state.moves <= state.maxMoves) return std::nullopt;
    Console& console = g.console;
    g.pictures.blackoutPalette();
    openTokyoTextScreen(g);
    console.printText("You have made the maximum number", true);
    console.printText("of moves for this game...", true);
    console.printText("", true);
    state.rankLetter = nextRankLetter(state.rankLetter);
    console.waitKey();
    console.printText("Saving your dealer...", true);
    rewriteDealerFile(g, state.dealerName, state.rankLetter, state.money);
    console.clearScreen();
    return Next{Screen::MainMenu};
}

}  // namespace contraband
