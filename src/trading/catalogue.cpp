/*
 * Holds the fixed table of goods and the table of markets, and answers lookups into both. A
 * market's value picks its row in the market table, and the first and last catalogue numbers there
 * cut a slice out of the goods, which the search by key then walks. The sorted orders and the menu
 * keys are built on the first call and kept for the rest of the run, the orders as pointers into
 * the goods table. All this needs the goods in number order, with each market's goods side by
 * side.
 */
#include "trading/catalogue.h"

#include <algorithm>
#include <vector>

namespace contraband {
namespace {

using M = Market;

// The cigarette and beer rows share these texts, so a change to one shows for every good of that
// market. The space at the end keeps the typed quantity off the question mark.
constexpr std::string_view kCartoonsBuy = "How many Cartoons ya wanna buy? ";
constexpr std::string_view kCartoonsSell = "How many Cartoons ya wanna sell? ";
constexpr std::string_view kCartoonsNone = "You dont have any Cartoons...";
constexpr std::string_view kBeersBuy = "How many Beer x 24 ya wanna buy? ";
constexpr std::string_view kBeersSell = "How many Beers x 24 ya wanna sell? ";
constexpr std::string_view kBeersNone = "You dont have any Beers...";
constexpr std::string_view kExtraName = "Cartoons of Extra\"M\"";

// Gives pointers to all the goods, ordered by the chosen column from low to high. The column's
// values must differ from row to row, because std::sort leaves the order of equal ones open.
template <typename Key>
std::array<const Item*, kItemCount> sortedBy(Key Item::*key) {
    std::array<const Item*, kItemCount> items{};
    for (std::size_t i = 0; i < kItemCount; ++i) items[i] = &kItemCatalogue[i];
    // The classic algorithms: the WebAssembly toolchain's library has no ranges ones.
    std::sort(items.begin(), items.end(),
              [key](const Item* a, const Item* b) { return a->*key < b->*key; });
    return items;
}

}  // namespace

// clang-format off
const std::array<Item, kItemCount> kItemCatalogue = {{
    // No. market  key row base span draw list units
    {1, M::Drugs, 'p', 9, 5, 21, 1, 1, 1,
     "Oz of Pot", "Oz of Pot", "Oz of Pot",
     "How many oz's ya wanna buy? ", "How many oz's ya wanna sell? ", "You dont have any Pot...",
     "Pot"},
    {2, M::Drugs, 'm', 11, 60, 81, 3, 3, 1,
     "x 14g of Messcalin", "x 14g of Mess", "Half oz of Mescaline",
     "How many 14g ya wanna buy? ", "How many 14g ya wanna sell? ", "You dont have any mess...",
     "Mescaline"},
    {3, M::Drugs, 'a', 13, 150, 201, 5, 5, 100,
     " blue Acids", "Acids", "Blue Acids",
     "How many batch of 100 acids ya wanna buy? ", "How many batch of 100 acids ya wanna sell? ",
     "You dont have any acids...", "Acids"},
    {4, M::Drugs, 'h', 15, 300, 201, 2, 2, 1,
     "Oz. of hash ", "Oz. of Hashish", "Oz of Hashish",
     "How many Oz of hash ya wanna buy? ", "How many Oz of hash ya wanna sell? ",
     "You dont have any hash...", "Hash"},
    {5, M::Drugs, 'c', 17, 50, 51, 4, 4, 1,
     "g of PCP ", "Grams of PCP", "Grams of PCP",
     "How many Grams of PCP ya wanna buy? ", "How many Grams of PCP ya wanna sell? ",
     "You dont have any PCP...", "PCP"},
    {6, M::Cigs, 'e', 10, 10, 26, 6, 6, 1,
     kExtraName, kExtraName, "Cartoons of Extra 'M'", kCartoonsBuy, kCartoonsSell, kCartoonsNone,
     "Extra \"M\""},
    {7, M::Cigs, 'd', 12, 10, 26, 7, 7, 1,
     "Cartoons of Delauriers", "Cartoons of Delauriers", "Cartoons of Delauriers",
     kCartoonsBuy, kCartoonsSell, kCartoonsNone, "Delauriers"},
    {8, M::Cigs, 'f', 14, 10, 26, 8, 8, 1,
     "Cartoons of Flyer's", "Cartoons of Flyer's", "Cartoons of Flyer's",
     kCartoonsBuy, kCartoonsSell, kCartoonsNone, "Flyers"},
    {9, M::Cigs, 'm', 16, 10, 26, 9, 9, 1,
     "Cartoons of Margoros", "Cartoons of Margoros", "Cartoons of Margoro",
     kCartoonsBuy, kCartoonsSell, kCartoonsNone, "Margoros"},
    {10, M::Cigs, 'c', 18, 10, 26, 10, 10, 1,
     "Cartoons of Canals", "Cartoons of Canals", "Cartoons of Canal",
     kCartoonsBuy, kCartoonsSell, kCartoonsNone, "Canals"},
    {11, M::Beer, 'b', 10, 8, 28, 11, 11, 1,
     "x 24 Back Slash", "x 24 Back Slash", "x 24 Back Slash Beer",
     kBeersBuy, kBeersSell, kBeersNone, "Back Slash"},
    {12, M::Beer, 'm', 12, 8, 28, 12, 12, 1,
     "x 24 Motton", "x 24 Motton", "x 24 Motton beer", kBeersBuy, kBeersSell, kBeersNone, "Motton"},
    {13, M::Beer, 'l', 14, 10, 36, 13, 13, 1,
     "x 24 L'Ostie", "x 24 L'Ostie", "x 24 L'ostie d'Beer", kBeersBuy, kBeersSell, kBeersNone,
     "L'Ostie"},
    {14, M::Beer, 'w', 16, 10, 26, 14, 14, 1,
     "x 24 Wild Thing", "x 24 Wild Thing", "x 24 Wild Thing Beer",
     kBeersBuy, kBeersSell, kBeersNone, "Wild Thing"},
    {15, M::Others, 'v', 9, 10, 36, 15, 15, 1,
     "Bottles (40 oz) of Vodka", "Bottles of Vodka", "Bottles of Vodka",
     "How many Bottles ya wanna buy? ", "How many Bottles ya wanna sell? ",
     "You dont have any bottles...", "Vodka"},
    {16, M::Others, 'g', 11, 75, 226, 16, 16, 1,
     "Guns", "Guns", "Guns",
     "How many Guns ya wanna buy? ", "How many Guns ya wanna sell? ", "You dont have any guns...",
     "Guns"},
    {17, M::Others, 'a', 13, 10, 91, 17, 17, 1,
     "Packs of ammos", "Ammo packs", "Ammo packs",
     "How many Pakcs ya wanna buy? ", "How many packs ya wanna sell? ",
     "You dont have any packs...", "Ammo"},
    {18, M::Others, 'f', 15, 8, 83, 18, 18, 1,
     "Bills of false 100$", "false 100$ bills", "False 100$ bills",
     "How many Bills ya wanna buy? ", "How many Bills ya wanna sell? ",
     "You dont have any bills...", "False Bills"},
}};

// Rows stand in the order of Market's values, since marketInfo uses the value as an index. The
// ranges include both ends and together cover 1 to 18 without a gap; moving a good between markets
// means changing them along with its own row.
const std::array<MarketInfo, 4> kMarkets = {{
    {M::Drugs, "drugs", 1, 5},
    {M::Cigs, "cigs", 6, 10},
    {M::Beer, "beer", 11, 14},
    {M::Others, "others", 15, 18},
}};
// clang-format on

const MarketInfo& marketInfo(Market market) {
    return kMarkets[static_cast<std::size_t>(market)];
}

// Catalogue numbers start at 1 and positions at 0: beer, 11 to 14, becomes the 4 goods from
// position 10.
std::span<const Item> itemsOf(Market market) {
    const MarketInfo& info = marketInfo(market);
    return std::span(kItemCatalogue)
        .subspan(std::size_t(info.firstItem - 1), std::size_t(info.lastItem - info.firstItem + 1));
}

// The search stays inside one market because letters repeat between them: 'm' is Mescaline,
// Margoros or Motton. An empty key, or one longer than a character, matches nothing.
const Item* findItem(Market market, const std::string& key) {
    for (const Item& item : itemsOf(market)) {
        if (key.size() == 1 && key[0] == item.selectKey) return &item;
    }
    return nullptr;
}

std::span<const DeclaredKey> itemKeysOf(Market market) {
    static const auto keys = [] {
        std::array<std::vector<DeclaredKey>, kMarkets.size()> byMarket;
        // Walking the goods in catalogue order puts each market's keys in that order too. The
        // key's view covers the single character inside the catalogue row, with no terminator
        // after it.
        for (const Item& item : kItemCatalogue)
            byMarket[static_cast<std::size_t>(item.market)].push_back(
                {std::string_view(&item.selectKey, 1), item.label});
        return byMarket;
    }();
    return keys[static_cast<std::size_t>(market)];
}

// Both order columns hold the same numbers in every row, yet each list is sorted from its own, so
// one can change without the other.
const std::array<const Item*, kItemCount>& itemsInInventoryOrder() {
    static const auto items = sortedBy(&Item::inventoryOrder);
    return items;
}

// Hash, number 4, has draw place 2, so the first five run Pot, Hash, Mescaline, PCP, Acids.
const std::array<const Item*, kItemCount>& itemsInDrawOrder() {
    static const auto items = sortedBy(&Item::drawOrder);
    return items;
}

}  // namespace contraband
