// The inventory screen: its list, the money line and the moves text.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "support/game_rig.h"
#include "trading/catalogue.h"
#include "trading/trading_screens.h"

namespace contraband {
namespace {

using test::GameRig;
using test::paddedRow;

// Runs inventoryScreen with scripted keys and reads back the text rows it drew. The table of cases
// feeds one parameterised test, in which an empty script stops the screen at its wait for a key,
// while the list is still showing. The last test supplies that key and checks what the screen
// leaves behind for the city. Infinite holdings are among the cases because they have a printed
// form of their own.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// `left` up to column 22, then `right` from column 23.
std::string split(const std::string& left, const std::string& right) {
    std::string row = left;
    // Pads a short text with blanks and would cut a longer one, so `right` starts at column 23
    // either way.
    row.resize(22, ' ');
    return row + right;
}

// Row 1, the heading, is the same for each case and is checked by the test itself; `rows` is
// consulted for rows 2 to 25 only.
struct InventoryCase {
    const char* what;
    std::map<int, float> holdings;  // catalogue number -> holding
    float moves;
    std::map<int, std::string> rows;  // every other row is blank
};

// NOLINTNEXTLINE(readability-identifier-naming): GoogleTest finds a case's printer by this name
void PrintTo(const InventoryCase& c, std::ostream* os) {
    *os << c.what;
}

// Eighteen items from row 3 fill rows 3 to 20. The money line leaves one row free after the list,
// which puts it on row 22; with an empty list it stands on row 4.
std::map<int, std::string> allEighteenRows() {
    std::map<int, std::string> rows;
    int row = 3;
    for (const Item* item : itemsInInventoryOrder()) {
        rows[row++] = " 1 " + std::string(item->inventoryName);
    }
    // The moves text shares rows 3 and 4 with the first two items, so their plain entries are
    // replaced. The 0 is 20 allowed moves less the 20 made.
    rows[3] = split(" 1 Oz of Pot", "You have  0");
    rows[4] = split(" 1 Oz of Hashish", "Moves left");
    rows[22] = "You have  100 $";
    return rows;
}

std::map<int, float> allEighteenHeld() {
    std::map<int, float> holdings;
    for (int number = 1; number <= kItemCount; ++number) holdings[number] = 1;
    return holdings;
}

class InventoryTest : public testing::TestWithParam<InventoryCase> {};

TEST_P(InventoryTest, ListsWhatIsHeldThenMoneyAndMovesLeft) {
    const InventoryCase& c = GetParam();
    GameRig table("");
    table.g.state.money = 100;
    // The screen shows maxMoves less moves, so a case with 15 moves expects 5.
    table.g.state.maxMoves = 20;
    table.g.state.moves = c.moves;
    for (auto [number, holding] : c.holdings) table.g.state.holdings[itemIndex(number)] = holding;
    table.g.display.colourTable.fill(Rgb{});  // the city screen blacks it out first
    ASSERT_TRUE(table.runUntilKeysRunOut([&] { inventoryScreen(table.g); }));
    EXPECT_EQ(table.row(1), paddedRow("               You have:"));
    // Going through each row, not just the expected ones, also catches text drawn where none
    // belongs.
    for (int r = 2; r <= 25; ++r) {
        const auto expected = c.rows.find(r);
        EXPECT_EQ(table.row(r), paddedRow(expected == c.rows.end() ? "" : expected->second))
            << "row " << r;
    }
    // The table was black before the call, so it can equal the default only if the screen restored
    // it.
    EXPECT_EQ(table.g.display.colourTable, defaultColourTable());
}

// A holding of zero takes no row: in the fourth case item 1 is skipped and item 15 comes first. A
// minus sign takes the place of the leading blank. In the last case the number and " Cartoons"
// fill 22 columns, then the 12 characters of "You have  5 " cover all but the final "rs" of the
// name.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InventoryTest,
    testing::Values(InventoryCase{"nothing held",
                                  {},
                                  0,
                                  {{3, split("", "You have  20")},
                                   {4, split("You have  100 $", "Moves left")}}},
                    InventoryCase{"batches of acids",
                                  {{3, 3}},
                                  0,
                                  {{3, split(" 3 Blue Acids", "You have  20")},
                                   {4, split("", "Moves left")},
                                   {5, "You have  100 $"}}},
                    InventoryCase{"all eighteen, no moves left", allEighteenHeld(), 20,
                                  allEighteenRows()},
                    InventoryCase{"negative and fractional, none of a zero",
                                  {{1, 0}, {15, 0.5f}, {16, -2}},
                                  0,
                                  {{3, split(" .5 Bottles of Vodka", "You have  20")},
                                   {4, split("-2 Guns", "Moves left")},
                                   {6, "You have  100 $"}}},
                    InventoryCase{"holdings past the range",
                                  {{16, kInfinity}, {17, -kInfinity}},
                                  0,
                                  {{3, split(" INF Guns", "You have  20")},
                                   {4, split("-INF Ammo packs", "Moves left")},
                                   {6, "You have  100 $"}}},
                    InventoryCase{"moves text overwrites only as far as it reaches",
                                  {{7, -12345678}},
                                  15,
                                  {{3, "-1.234568E+07 CartoonsYou have  5 rs"},
                                   {4, split("", "Moves left")},
                                   {5, "You have  100 $"}}}));

TEST(Inventory, AnyKeyClearsAndSendsTheDealerBackToHisCity) {
    for (float city : {1.0f, 2.0f, 3.0f, 4.0f}) {
        GameRig table("x");
        table.g.state.city = city;
        table.g.state.holdings[0] = 4;
        table.g.state.money = 7;
        // Kept to show that looking at the inventory changes neither holdings nor money.
        const GameState before = table.g.state;
        ASSERT_EQ(table.runUntilKeysRunOut([&] { return inventoryScreen(table.g); }),
                  Next{Screen::CityScreen});
        const char* pictures[] = {"miami", "tokyo", "newyork", "montreal"};
        // Cities count from 1, so city 1 takes the first picture name and city 4 the last.
        EXPECT_EQ(table.g.state.cityPicture, pictures[int(city) - 1]);
        EXPECT_EQ(table.g.state.holdings, before.holdings);
        EXPECT_EQ(table.g.state.money, before.money);
        EXPECT_TRUE(table.g.display.textWindow == kDialogWindow);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(table.row(r), paddedRow("")) << r;
    }
}

}  // namespace
}  // namespace contraband
