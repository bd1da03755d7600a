#pragma once
// The spine of screens: title, main menu, about, new game, city screen, exit.

#include <optional>

#include "game/game.h"
#include "game/next.h"

namespace contraband {

// Runs the program from the title to the closing screen.
void runGame(Game& g);
// Enters one screen of the loop and gives the screen it hands over to; the
// exit sequence is not entered but given back.
Next enterScreen(Game& g, Next next);

Next titleSequence(Game& g);
void exitSequence(Game& g);
Next mainMenu(Game& g);
Next aboutScreen(Game& g);
Next newGame(Game& g);
Next cityScreen(Game& g);
void showHelp(Game& g);
// The main menu on "y"; otherwise nothing, with the answer left in `key`.
std::optional<Next> confirmQuit(Game& g);

}  // namespace contraband
