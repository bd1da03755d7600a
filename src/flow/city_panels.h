#pragma once
// A panel over the city picture: what it covers is kept in saveUnder and put
// back when it closes, so the city picture never has to be loaded again.

#include "flow/game.h"
#include "presentation/panels.h"

namespace contraband {

void openPanel(Game& g, const Panel& panel, const PanelPlace& place);
void closePanel(Game& g, const PanelPlace& place);

}  // namespace contraband
