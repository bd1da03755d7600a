// The catalogue's look-ups and the rules its table must keep.

#include "trading/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_names.h"

namespace contraband {
namespace {

std::vector<std::string> namesOf(const std::array<const Item*, kItemCount>& items) {
    std::vector<std::string> names;
    for (const Item* item : items) names.emplace_back(item->inventoryName);
    return names;
}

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
            EXPECT_EQ(findItem(c.market, std::string(1, c.keys[i])), &items[i]);
            EXPECT_EQ(items[i].market, c.market);
        }
        // The market's own keys and capitals name no item; neither do longer keys.
        for (const char* key : {"b", "s", "q", "P", "", "pp"}) {
            if (std::string(key) == "b" && c.market == Market::Beer) continue;
            EXPECT_EQ(findItem(c.market, key), nullptr) << key;
        }
    }
}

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
    EXPECT_EQ(namesOf(itemsInInventoryOrder()), test::kItemNamesInListOrder);
    EXPECT_EQ(namesOf(itemsInDrawOrder()), test::kItemNamesInListOrder);
}

TEST(Catalogue, TextsKeepTheirOwnQuirks) {
    const Item& extra = kItemCatalogue[5];
    EXPECT_EQ(extra.buyName, "Cartoons of Extra\"M\"");
    EXPECT_EQ(extra.buyName.size(), 20u);
    EXPECT_EQ(extra.sellName, extra.buyName);
    const Item& acids = kItemCatalogue[2];
    EXPECT_EQ(acids.buyPrompt.size(), 42u);
    for (const Item& item : kItemCatalogue) {
        EXPECT_EQ(item.unitsShown, &item == &acids ? 100 : 1) << item.inventoryName;
        EXPECT_TRUE(item.buyPrompt.ends_with("? ")) << item.buyPrompt;
        EXPECT_TRUE(item.sellPrompt.ends_with("? ")) << item.sellPrompt;
    }
}

}  // namespace
}  // namespace contraband
