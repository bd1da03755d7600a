#pragma once
// Travel, the police raid and ruin.

#include <optional>

#include "game/game.h"
#include "game/next.h"

namespace contraband {

// Nothing when no journey is made; otherwise where the journey leads.
std::optional<Next> chooseDestination(Game& g);
Next travelTo(Game& g);
// Nothing when the arrival goes on to the city screen.
std::optional<Next> raidEvent(Game& g);
// The ruined screen when the dealer has no money and no goods; otherwise nothing.
std::optional<Next> ruinCheck(Game& g);
Next ruinedScreen(Game& g);

}  // namespace contraband
