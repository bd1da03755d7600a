// The catalogue's look-ups and the rules its table must keep.

#include "trading/catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "item_names.h"

namespace contraband {
namespace {

// Pins the item table twice over as literals, once for its numbers and once for its texts, then
// checks the look-ups and orderings built on it: itemsOf, findItem, itemsInInventoryOrder and
// itemsInDrawOrder. The literal rows stand in catalogue order, so a row and its entry are paired
// by place, and each pinning test compares the counts first. namesOf turns an ordering's pointers
// into strings, so that it can be compared with the list in item_names.h. The tests change no
// shared state and can run in any order.
std::vector<std::string> namesOf(const std::array<const Item*, kItemCount>& items) {
    std::vector<std::string> names;
    for (const Item* item : items) names.emplace_back(item->inventoryName);
    return names;
}

// The catalogue pinned as the game must have it, not read back from the code:
// the price tests derive their ranges from the catalogue, so only this table
// sees a range or a text changed there.
TEST(Catalogue, EveryItemIsAsPinned) {
    using M = Market;
    // A price runs from priceBase to priceBase + priceSpan - 1, so base 5 and span 21 mean 5 to
    // 25. The two order fields count from 1.
    struct Row {
        int number;
        Market market;
        char key;
        int priceRow, priceBase, priceSpan, drawOrder, inventoryOrder;
        float unitsShown;
    };
    // Only the drugs have order values that differ from their numbers: item 4 comes second, item 2
    // third, item 5 fourth and item 3 fifth. Keys need to be unique only within a market; 'm', for
    // one, is used in three of them.
    const Row rows[] = {
        {1, M::Drugs, 'p', 9, 5, 21, 1, 1, 1},       {2, M::Drugs, 'm', 11, 60, 81, 3, 3, 1},
        {3, M::Drugs, 'a', 13, 150, 201, 5, 5, 100}, {4, M::Drugs, 'h', 15, 300, 201, 2, 2, 1},
        {5, M::Drugs, 'c', 17, 50, 51, 4, 4, 1},     {6, M::Cigs, 'e', 10, 10, 26, 6, 6, 1},
        {7, M::Cigs, 'd', 12, 10, 26, 7, 7, 1},      {8, M::Cigs, 'f', 14, 10, 26, 8, 8, 1},
        {9, M::Cigs, 'm', 16, 10, 26, 9, 9, 1},      {10, M::Cigs, 'c', 18, 10, 26, 10, 10, 1},
        {11, M::Beer, 'b', 10, 8, 28, 11, 11, 1},    {12, M::Beer, 'm', 12, 8, 28, 12, 12, 1},
        {13, M::Beer, 'l', 14, 10, 36, 13, 13, 1},   {14, M::Beer, 'w', 16, 10, 26, 14, 14, 1},
        {15, M::Others, 'v', 9, 10, 36, 15, 15, 1},  {16, M::Others, 'g', 11, 75, 226, 16, 16, 1},
        {17, M::Others, 'a', 13, 10, 91, 17, 17, 1}, {18, M::Others, 'f', 15, 8, 83, 18, 18, 1},
    };
    // The loop walks the rows, not the catalogue, so without this check an entry added there with
    // no row here would go unnoticed. A shorter catalogue stops here too, before the loop can
    // index past its end.
    ASSERT_EQ(std::size(rows), kItemCatalogue.size());
    for (const Row& row : rows) {
        // Item numbers count from 1 and the array from 0, so number 18 reads entry 17. The first
        // check below then proves that an entry's own number agrees with its place, which the
        // other look-ups by number depend on.
        const Item& item = kItemCatalogue[std::size_t(row.number - 1)];
        SCOPED_TRACE(item.inventoryName);
        EXPECT_EQ(item.number, row.number);
        EXPECT_EQ(item.market, row.market);
        EXPECT_EQ(item.selectKey, row.key);
        EXPECT_EQ(item.priceRow, row.priceRow);
        EXPECT_EQ(item.priceBase, row.priceBase);
        EXPECT_EQ(item.priceSpan, row.priceSpan);
        EXPECT_EQ(item.drawOrder, row.drawOrder);
        EXPECT_EQ(item.inventoryOrder, row.inventoryOrder);
        EXPECT_EQ(item.unitsShown, row.unitsShown);
    }
}

TEST(Catalogue, EveryTextIsAsPinned) {
    // Has no number field: a row belongs to the entry at the same place, so rows must be added or
    // moved together with the catalogue's.
    struct Texts {
        std::string_view buyName, sellName, inventoryName, buyPrompt, sellPrompt, noneMessage;
    };
    // The five cigarette items share these three texts, and the four beers the next three, so a
    // change to one constant applies to each row that uses it.
    constexpr std::string_view kCartoonsBuy = "How many Cartoons ya wanna buy? ";
    constexpr std::string_view kCartoonsSell = "How many Cartoons ya wanna sell? ";
    constexpr std::string_view kCartoonsNone = "You dont have any Cartoons...";
    constexpr std::string_view kBeersBuy = "How many Beer x 24 ya wanna buy? ";
    constexpr std::string_view kBeersSell = "How many Beers x 24 ya wanna sell? ";
    constexpr std::string_view kBeersNone = "You dont have any Beers...";
    // Texts are compared character by character, blanks included: the leading blank of " blue
    // Acids" and the trailing one of "g of PCP " are part of what is pinned. An item's three names
    // may differ from each other, so none can stand in for another.
    const Texts rows[] = {
        {"Oz of Pot", "Oz of Pot", "Oz of Pot", "How many oz's ya wanna buy? ",
         "How many oz's ya wanna sell? ", "You dont have any Pot..."},
        {"x 14g of Messcalin", "x 14g of Mess", "Half oz of Mescaline",
         "How many 14g ya wanna buy? ", "How many 14g ya wanna sell? ",
         "You dont have any mess..."},
        {" blue Acids", "Acids", "Blue Acids", "How many batch of 100 acids ya wanna buy? ",
         "How many batch of 100 acids ya wanna sell? ", "You dont have any acids..."},
        {"Oz. of hash ", "Oz. of Hashish", "Oz of Hashish", "How many Oz of hash ya wanna buy? ",
         "How many Oz of hash ya wanna sell? ", "You dont have any hash..."},
        {"g of PCP ", "Grams of PCP", "Grams of PCP", "How many Grams of PCP ya wanna buy? ",
         "How many Grams of PCP ya wanna sell? ", "You dont have any PCP..."},
        {"Cartoons of Extra\"M\"", "Cartoons of Extra\"M\"", "Cartoons of Extra 'M'", kCartoonsBuy,
         kCartoonsSell, kCartoonsNone},
        {"Cartoons of Delauriers", "Cartoons of Delauriers", "Cartoons of Delauriers", kCartoonsBuy,
         kCartoonsSell, kCartoonsNone},
        {"Cartoons of Flyer's", "Cartoons of Flyer's", "Cartoons of Flyer's", kCartoonsBuy,
         kCartoonsSell, kCartoonsNone},
        {"Cartoons of Margoros", "Cartoons of Margoros", "Cartoons of Margoro", kCartoonsBuy,
         kCartoonsSell, kCartoonsNone},
        {"Cartoons of Canals", "Cartoons of Canals", "Cartoons of Canal", kCartoonsBuy,
         kCartoonsSell, kCartoonsNone},
        {"x 24 Back Slash", "x 24 Back Slash", "x 24 Back Slash Beer", kBeersBuy, kBeersSell,
         kBeersNone},
        {"x 24 Motton", "x 24 Motton", "x 24 Motton beer", kBeersBuy, kBeersSell, kBeersNone},
        {"x 24 L'Ostie", "x 24 L'Ostie", "x 24 L'ostie d'Beer", kBeersBuy, kBeersSell, kBeersNone},
        {"x 24 Wild Thing", "x 24 Wild Thing", "x 24 Wild Thing Beer", kBeersBuy, kBeersSell,
         kBeersNone},
        {"Bottles (40 oz) of Vodka", "Bottles of Vodka", "Bottles of Vodka",
         "How many Bottles ya wanna buy? ", "How many Bottles ya wanna sell? ",
         "You dont have any bottles..."},
        {"Guns", "Guns", "Guns", "How many Guns ya wanna buy? ", "How many Guns ya wanna sell? ",
         "You dont have any guns..."},
        {"Packs of ammos", "Ammo packs", "Ammo packs", "How many Pakcs ya wanna buy? ",
         "How many packs ya wanna sell? ", "You dont have any packs..."},
        {"Bills of false 100$", "false 100$ bills", "False 100$ bills",
         "How many Bills ya wanna buy? ", "How many Bills ya wanna sell? ",
         "You dont have any bills..."},
    };
    // Here the loop walks the catalogue and indexes the rows, so a longer catalogue would read
    // past the end of `rows` if the test went on.
    ASSERT_EQ(std::size(rows), kItemCatalogue.size());
    for (std::size_t i = 0; i < kItemCatalogue.size(); ++i) {
        const Item& item = kItemCatalogue[i];
        const Texts& want = rows[i];
        // Labels a failure by number, which stays readable when a name is the very thing that
        // differs.
        SCOPED_TRACE("item " + std::to_string(item.number));
        EXPECT_EQ(item.buyName, want.buyName);
        EXPECT_EQ(item.sellName, want.sellName);
        EXPECT_EQ(item.inventoryName, want.inventoryName);
        EXPECT_EQ(item.buyPrompt, want.buyPrompt);
        EXPECT_EQ(item.sellPrompt, want.sellPrompt);
        EXPECT_EQ(item.noneMessage, want.noneMessage);
    }
}

// The i-th key must find the i-th item of its market. With 'a', Drugs gives its third item and
// Others its third as well, a different entry, so the market has to take part in the look-up.
TEST(Catalogue, MenuKeysPickTheirMarketsItems) {
    struct Case {
        Market market;
        std::string keys;  // in catalogue order
    };
    const Case cases[] = {{Market::Drugs, "pmahc"},
                          {Market::Cigs, "edfmc"},
                          {Market::Beer, "bmlw"},
                          {Market::Others, "vgaf"}};
    for (const Case& c : cases) {
        const auto items = itemsOf(c.market);
        ASSERT_EQ(items.size(), c.keys.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Compares addresses, not contents: findItem must return the very element that itemsOf
            // shows, so neither may hand out copies.
            EXPECT_EQ(findItem(c.market, std::string(1, c.keys[i])), &items[i]);
            EXPECT_EQ(items[i].market, c.market);
        }
        // The market's own keys and capitals name no item; neither do longer keys.
        for (const char* key : {"b", "s", "q", "P", "", "pp"}) {
            // In the beer market 'b' is an item's key, Back Slash, and so is rightly found there.
            // An item given 's' or 'q' in any market would fail this loop.
            if (std::string(key) == "b" && c.market == Market::Beer) continue;
            EXPECT_EQ(findItem(c.market, key), nullptr) << key;
        }
    }
}

// With a step of two rows, the drugs' five prices stand on rows 9 to 17 and the beers' four on
// rows 10 to 16. The walk relies on itemsOf giving the items in catalogue order.
TEST(Catalogue, PricesStandEveryOtherRowFromTheMarketsFirst) {
    const std::pair<Market, int> firstRows[] = {
        {Market::Drugs, 9}, {Market::Cigs, 10}, {Market::Beer, 10}, {Market::Others, 9}};
    for (auto [market, first] : firstRows) {
        int row = first;
        for (const Item& item : itemsOf(market)) {
            EXPECT_EQ(item.priceRow, row) << item.inventoryName;
            row += 2;
        }
    }
}

TEST(Catalogue, ListsAndDrawsPutTheDrugsInTheirOwnOrder) {
    // Both orderings are held to one list, so changing drawOrder or inventoryOrder alone for an
    // item breaks one of these two lines.
    EXPECT_EQ(namesOf(itemsInInventoryOrder()), test::kItemNamesInListOrder);
    EXPECT_EQ(namesOf(itemsInDrawOrder()), test::kItemNamesInListOrder);
}

TEST(Catalogue, TextsKeepTheirOwnQuirks) {
    const Item& extra = kItemCatalogue[5];
    EXPECT_EQ(extra.buyName, "Cartoons of Extra\"M\"");
    // The escaped quotation marks count as one character each: 17 up to the end of "Extra", then
    // three for "M" with its marks.
    EXPECT_EQ(extra.buyName.size(), 20u);
    EXPECT_EQ(extra.sellName, extra.buyName);
    const Item& acids = kItemCatalogue[2];
    // Two more than the 40 cells of a row, so on screen the closing "? " runs on into the next
    // row.
    EXPECT_EQ(acids.buyPrompt.size(), 42u);
    for (const Item& item : kItemCatalogue) {
        // The item is recognised by its address, so the loop variable must stay a reference; a
        // copy would never equal `acids`, and 1 would be expected for it too.
        EXPECT_EQ(item.unitsShown, &item == &acids ? 100 : 1) << item.inventoryName;
        // The blank after the question mark keeps the typed quantity apart from the prompt.
        EXPECT_TRUE(item.buyPrompt.ends_with("? ")) << item.buyPrompt;
        EXPECT_TRUE(item.sellPrompt.ends_with("? ")) << item.sellPrompt;
    }
}

}  // namespace
}  // namespace contraband
