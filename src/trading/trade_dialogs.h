#pragma once
// The buy and sell menus of a market and the trade dialogs of its items. They
// use kDialogWindow as the text window and leave it cleared when they return.

#include "game/game.h"
#include "trading/catalogue.h"

namespace contraband {

// Asks which item; its key is left in `key`, where the market goes on testing it.
void buyMenu(Game& g, Market market);
void sellMenu(Game& g, Market market);

void buyDialog(Game& g, const Item& item);
void sellDialog(Game& g, const Item& item);

}  // namespace contraband
