#pragma once
// The eighteen goods of the game: where each is traded, how its price is drawn,
// and every text the markets and the inventory show for it.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/market.h"
#include "platform/key_wait.h"

namespace contraband {

struct Item {
    int number;  // catalogue number, 1 to 18: indexes prices and holdings (minus 1)
    Market market;
    char selectKey;
    int priceRow;  // the price stands at column 34 of this row
    int priceBase;
    int priceSpan;  // prices run from priceBase to priceBase + priceSpan - 1
    int drawOrder;  // place among the draws of rollPrices, 1 to 18
    int inventoryOrder;
    float unitsShown;  // the trade dialogs show the holding times this
    std::string_view buyName;
    std::string_view sellName;
    std::string_view inventoryName;
    std::string_view buyPrompt;
    std::string_view sellPrompt;
    std::string_view noneMessage;
    std::string_view label;  // the item's name on the market's list, beside its key
};

struct MarketInfo {
    Market market;
    std::string_view marketPicture;
    int firstItem;  // catalogue numbers of the market's first and last item
    int lastItem;
};

extern const std::array<Item, kItemCount> kItemCatalogue;
extern const std::array<MarketInfo, 4> kMarkets;

const MarketInfo& marketInfo(Market market);
// The market's items in catalogue order, the order of its price list.
std::span<const Item> itemsOf(Market market);
// The item of the market picked by `key`, or nullptr when no item answers to it.
const Item* findItem(Market market, const std::string& key);
// The keys of the market's item menus, each labelled with its item.
std::span<const DeclaredKey> itemKeysOf(Market market);
// Every item, in the order of the inventory list.
const std::array<const Item*, kItemCount>& itemsInInventoryOrder();
// Every item, in the order rollPrices draws their prices.
const std::array<const Item*, kItemCount>& itemsInDrawOrder();

}  // namespace contraband
