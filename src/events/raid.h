#pragma once
// The pieces of the police raid, for the raid itself and its tests.

#include <string_view>

#include "game/game.h"

namespace contraband {

// What the police take, numbered as the draw that picks it (1 to 5).
enum class RaidOutcome { StockTaken = 1, AllTaken, MoneyTaken, StockHalved, MoneyHalved };
inline constexpr int kRaidOutcomes = 5;

// The two verdict lines over the raid picture, then a wait for any key.
void showRaidVerdict(Game& g, RaidOutcome raidOutcome, std::string_view raidMessage);
void clearHoldings(GameState& state);
// Each holding becomes the whole part of its half, rounded down.
void halveHoldings(GameState& state);

}  // namespace contraband
