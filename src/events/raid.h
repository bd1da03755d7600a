#pragma once
// The pieces of the police raid, for the raid itself and its tests.

#include <string_view>

#include "game/game.h"

namespace contraband {

inline constexpr int kRaidOutcomes = 5;

// The two verdict lines over the raid picture, then a wait for any key.
void showRaidVerdict(Game& g, int raidOutcome, std::string_view raidMessage);
void clearHoldings(GameState& state);
// Each holding becomes the whole part of its half, rounded down.
void halveHoldings(GameState& state);

}  // namespace contraband
