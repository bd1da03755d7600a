// The market screen: its price list and the chain of key tests after a menu.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/game_rig.h"
#include "support/scenario.h"
#include "trading/catalogue.h"
#include "trading/trading_screens.h"

namespace contraband {
namespace {

using test::GameRig;

// Market pictures of one colour all over, and their colour tables.
void writeMarketPictures(const test::GameFolder& folder) {
    for (const MarketInfo& info : kMarkets) {
        folder.write(std::string(info.marketPicture) + ".000",
                     test::imageFile(std::string(64000, 9)));
        folder.write(std::string(info.marketPicture) + ".plt",
                     test::imageFile(std::string(768, 21)));
    }
}

TEST(MarketScreen, ShowsItsPictureAndEveryPriceAtColumn34) {
    test::GameFolder folder;
    writeMarketPictures(folder);
    test::InGameFolder inFolder(folder);
    for (const MarketInfo& info : kMarkets) {
        SCOPED_TRACE(info.marketPicture);
        GameRig table("");
        for (std::size_t i = 0; i < kItemCount; ++i) table.g.state.prices[i] = float(100 + i * 17);
        ASSERT_TRUE(table.runUntilKeysRunOut([&] { marketScreen(table.g, info.market); }));
        EXPECT_EQ(table.g.state.pictureName, info.marketPicture);
        for (const Item& item : itemsOf(info.market)) {
            const std::string price =
                "$ " + std::to_string(100 + itemIndex(item.number) * 17) + " ";
            EXPECT_EQ(table.row(item.priceRow),
                      std::string(33, test::kPictureCell) + price +
                          std::string(7 - price.size(), test::kPictureCell));
        }
        EXPECT_EQ(table.g.display.colourTable[0], (Rgb{21, 21, 21}));
    }
}

TEST(MarketScreen, MenusLeaveTheirKeyForTheTestsThatFollow) {
    struct Case {
        const char* keys;
        int beeps;
        bool leaves;
        float potHeld;
    };
    const Case cases[] = {
        {"q", 0, true, 0},            // leaves at once
        {"xQq", 2, true, 0},          // unknown keys and capitals beep
        {"bq", 0, true, 0},           // an item menu answered with q leaves
        {"bsq", 0, true, 0},          // buy menu answered with s opens the sell menu
        {"ssq", 1, true, 0},          // a sell menu answered with s only beeps
        {"bzq", 1, true, 0},          // a key that names no item beeps
        {"bp2\rq", 1, true, 2},       // a completed trade beeps once
        {"bp2\rsp1\r", 2, false, 1},  // and the market stays until q
    };
    test::GameFolder folder;
    writeMarketPictures(folder);
    test::InGameFolder inFolder(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        GameRig table(c.keys);
        table.g.state.money = 100;
        table.g.state.prices.fill(10);
        const std::optional<Next> next =
            table.runUntilKeysRunOut([&] { return marketScreen(table.g, Market::Drugs); });
        EXPECT_EQ(next.has_value(), c.leaves);
        const auto& tones = table.platform.tones();
        EXPECT_EQ(tones.size(), std::size_t(2 * c.beeps));
        for (std::size_t i = 0; i < tones.size(); ++i) {
            EXPECT_EQ(tones[i].hertz, i % 2 == 0 ? 5000 : 10000);
        }
        EXPECT_EQ(table.g.state.holdings[0], c.potHeld);
        if (!c.leaves) continue;
        EXPECT_EQ(next, Next{Screen::CityScreen});
        EXPECT_TRUE(table.screenEmpty());
        EXPECT_TRUE(table.blackedOut());
    }
}

}  // namespace
}  // namespace contraband
