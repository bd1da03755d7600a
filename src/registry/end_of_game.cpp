/*
 * Runs when the moves taken exceed the limit: it raises the rank letter, announces the money and
 * any known rank title, waits for a key, then saves the dealer. The promotion comes before both
 * the speech and the save, so the two agree.
 */
#include "registry/end_of_game.h"

#include <string>

#include "presentation/spoken_words.h"
#include "registry/dealer_file.h"
#include "registry/rank_code.h"
#include "registry/tokyo_screen.h"

namespace contraband {

std::optional<Next> endOfGame(Game& g) {
    GameState& state = g.state;
    // The limit itself is still playable: with maxMoves 20, move 20 returns nothing and move 21
    // ends the game.
    if (state.moves <= state.maxMoves) return std::nullopt;
    TextConsole& text = g.console.text;
    g.pictures.blackoutPalette();
    openTokyoTextScreen(g);
    text.printText("You have made the maximum number", true);
    text.printText("of moves for this game...", true);
    text.printText("", true);
    state.rankLetter = nextRankLetter(state.rankLetter);
    // The screen never shows the new rank; a player who listens hears it.
    std::string said = "You end the game with " + dollars(state.money);
    if (const Rank* rank = findRank(state.rankLetter))
        said += ", promoted to " + std::string(rank->title);
    g.console.narrator.say(said + ".");
    g.console.keyboard.waitKey();
    text.printText("Saving your dealer...", true);
    rewriteDealerFile(g, state.dealerName, state.rankLetter, state.money);
    text.clearScreen();
    return Next{Screen::MainMenu};
}

}  // namespace contraband
