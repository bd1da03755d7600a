#pragma once
// The steps of a login: who the typed name is, and what a returning or a new
// dealer is shown.

#include <optional>
#include <string_view>

#include "game/game.h"
#include "game/next.h"
#include "registry/dealer_record.h"
#include "registry/rank_code.h"

namespace contraband {

// The first (newest) record of exactly this name, if any.
std::optional<DealerRecord> findDealer(Game& g, std::string_view name);
void welcomeBack(Game& g, const Rank& rank, const DealerRecord& record);
// Offers to create the dealer named in `dealerName`; a game or the main menu next.
Next createDealer(Game& g);

}  // namespace contraband
