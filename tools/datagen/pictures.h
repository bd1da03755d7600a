#pragma once
// Every picture of the game, each made by its own function.

#include "data_files.h"

namespace datagen {

Picture makeMisc();  // the title art and the panels of the city screen
Picture makeMainMenu();
Picture makeAbout();
Picture makeMiami();
Picture makeTokyo();
Picture makeNewYork();
Picture makeMontreal();
Picture makeDrugsMarket();
Picture makeCigsMarket();
Picture makeBeerMarket();
Picture makeOthersMarket();
Picture makeBestDealer();
Picture makeRaid();
Picture makeRuined();
Picture makeOutro();
TextScreen makeClosingText();

}  // namespace datagen
