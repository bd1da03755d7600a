/*
 * Opens the travel panel over a patterned city screen and checks what a key does there. The setup
 * function puts marker values in the pixels, colours, prices and panel buffer, so that a change to
 * them shows. A key that makes no journey must restore the screen and leave the state alone, while
 * a key for another city must count a move, draw new prices and give the raid its chance.
 */
#include "event_fixture.h"
#include "events/event_screens.h"
#include "presentation/panels.h"

namespace contraband::test {
namespace {

class Travel : public EventFolder {};

// A city screen of one pattern, with a travel panel of another in its buffer.
void showCityWithTravelPanel(Game& g, float city) {
    g.state.city = city;
    g.state.cityPicture = "miami";
    g.state.key = "t";
    // The values run from 1 to 7, so they never match the panel's 200 or a cleared screen. As 320
    // is no multiple of 7, each row is shifted against the one above, and a panel area put back
    // out of place would show.
    for (std::size_t k = 0; k < kScreenBytes; ++k) g.display.pixels[k] = std::uint8_t(k % 7 + 1);
    g.display.colourTable.fill(Rgb{9, 9, 9});
    g.state.prices.fill(12.5f);
    // The grab comes first because it gives the buffer its size, 142 by 88 pixels with both edges
    // counted; its pixels are then replaced by the marker 200.
    grabPanel(g.display, g.panels.panelBufferA, {4, 5, 145, 92});
    std::fill(g.panels.panelBufferA.pixels.begin(), g.panels.panelBufferA.pixels.end(), 200);
}

TEST_F(Travel, PanelIsDrawnWhileTheKeyIsAwaited) {
    Session s("", {});
    showCityWithTravelPanel(s.g, 1);
    EXPECT_TRUE(s.runUntilKeysRunOut([&] { chooseDestination(s.g); }));
    const Display& d = s.g.display;
    // Drawn from column 90 and row 50, the panel ends at column 90 + 142 - 1 = 231 and row 50 + 88
    // - 1 = 137. The last three checks look one pixel beyond its right, lower and upper edges.
    EXPECT_EQ(d.pixels[50 * kScreenWidth + 90], 200);
    EXPECT_EQ(d.pixels[137 * kScreenWidth + 231], 200);
    EXPECT_NE(d.pixels[137 * kScreenWidth + 232], 200);
    EXPECT_NE(d.pixels[138 * kScreenWidth + 231], 200);
    EXPECT_NE(d.pixels[49 * kScreenWidth + 90], 200);
}

TEST_F(Travel, KeysThatMakeNoJourneyOnlyCloseThePanel) {
    struct NoJourney {
        std::string key;
        float city;
    };
    // The first three are the keys of the city the dealer is already in. A capital letter is no
    // city key, and the last entry is a key without character code.
    const NoJourney cases[] = {
        {"a", 1}, {"c", 3},  {"d", 4}, {"A", 2},
        {"e", 1}, {"\r", 1}, {"t", 1}, {std::string("\0H", 2), 1},
    };
    for (const NoJourney& c : cases) {
        SCOPED_TRACE(c.key);
        // The extra x must stay unread, and the draw of 0.0 would bring a raid if one were rolled
        // for.
        Session s(c.key + "x", {0.0});
        showCityWithTravelPanel(s.g, c.city);
        const Display before = s.g.display;
        const GameState state = s.g.state;

        EXPECT_EQ(chooseDestination(s.g), std::nullopt);

        EXPECT_EQ(s.g.display.pixels, before.pixels);
        EXPECT_EQ(s.g.display.colourTable, before.colourTable);
        EXPECT_EQ(s.g.state.city, state.city);
        EXPECT_EQ(s.g.state.moves, 0);
        EXPECT_EQ(s.g.state.prices, state.prices);
        // The answer given to the panel does not replace the key that opened it.
        EXPECT_EQ(s.g.state.key, "t");
        EXPECT_EQ(s.random.reseeds, 0) << "no prices drawn and no raid";
        EXPECT_TRUE(s.silent()) << "closes without a sound";
        EXPECT_FALSE(s.platform.keysExhausted()) << "the next key is left for the city screen";
    }
}

TEST_F(Travel, AnotherCityIsOneMoveWithNewPricesAndTheRaidsChance) {
    struct Journey {
        std::string key;
        float from;
        float to;
        const char* picture;
    };
    const Journey cases[] = {
        {"a", 4, 1, "miami"},
        {"b", 1, 2, "tokyo"},
        {"c", 2, 3, "newyork"},
        {"d", 3, 4, "montreal"},
    };
    for (const Journey& c : cases) {
        SCOPED_TRACE(c.key);
        Session s(c.key, {});  // every draw 0.5: a raid roll of 5
        showCityWithTravelPanel(s.g, c.from);
        // Three moves out of 20 keep the journey well away from the limit.
        s.g.state.moves = 3;
        s.g.state.maxMoves = 20;
        // A colour other than 15, so that the check below proves it was set.
        s.g.display.textColour = 4;

        EXPECT_EQ(chooseDestination(s.g), Next{Screen::CityScreen});

        const GameState& state = s.g.state;
        EXPECT_EQ(state.city, c.to);
        EXPECT_EQ(state.cityPicture, c.picture);
        EXPECT_EQ(state.moves, 4);
        EXPECT_EQ(s.g.display.textColour, 15);
        ASSERT_TRUE(s.blackedOut());
        EXPECT_EQ(s.random.reseeds, 2) << "prices, then the raid roll";
        for (float price : state.prices) EXPECT_NE(price, 12.5f);
    }
}

}  // namespace
}  // namespace contraband::test
