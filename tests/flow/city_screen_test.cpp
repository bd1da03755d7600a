/*
 * Calls the city screen directly on a game started in Miami and checks the screen it returns, the
 * display and the silence. Each test starts a new game through the same helper, with the keys for
 * the city queued behind those the start needs. No answer means that the script ran out while the
 * screen still waited, which is how the tests recognise a key that was passed over or a panel left
 * open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/screens.h"
#include "support/game_rig.h"
#include "support/picture_files.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

class CityScreenTest : public ::testing::Test {
  protected:
    // A game started in Miami as after a login, then the keys played on the city screen.
    std::unique_ptr<GameRig> startInMiami(const std::string& cityKeys) {
        // The title and the new game use up the two leading x keys, so cityKeys begin at the city
        // screen.
        auto s = std::make_unique<GameRig>("xx" + cityKeys);
        titleSequence(s->g);
        newGame(s->g);
        return s;
    }

    void expectMiamiAsShown(const GameRig& s) {
        EXPECT_TRUE(screenPixels(s.g) == picturePixels("miami"));
        EXPECT_TRUE(s.g.display.colourTable == paletteOf("miami"));
    }

    GameFolder folder;
    InGameFolder inFolder{folder};
};

TEST_F(CityScreenTest, KeysItDoesNotUseChangeNothing) {
    // The capitals of the city's own keys are among them, so case matters. The last entry is a key
    // without character code, written as two bytes.
    const std::vector<std::string> keys = {
        "T", "H", "I", "Q", "D", "C", "O", "B", "x", "\r", std::string("\0H", 2)};
    for (const std::string& key : keys) {
        SCOPED_TRACE("key " + key);
        auto s = startInMiami(key);
        // The screen passes the key over and waits again, so the run ends without an answer.
        EXPECT_EQ(s->runUntilKeysRunOut([&] { return cityScreen(s->g); }), std::nullopt);
        expectMiamiAsShown(*s);
        EXPECT_TRUE(s->silent());
    }
}

TEST_F(CityScreenTest, KeysThatLeaveBlackOutAndClear) {
    struct Case {
        std::string keys;
        Next next;
    };
    // An answer names the next screen and, for a market, which of the four to open.
    const std::vector<Case> cases = {
        {"i", {Screen::InventoryScreen}},
        {"d", {Screen::MarketScreen, Market::Drugs}},
        {"c", {Screen::MarketScreen, Market::Cigs}},
        {"o", {Screen::MarketScreen, Market::Others}},
        {"b", {Screen::MarketScreen, Market::Beer}},
        {"qy", {Screen::MainMenu}},
        // The quit panel's answer goes on to the market keys.
        {"qd", {Screen::MarketScreen, Market::Drugs}},
        {"qc", {Screen::MarketScreen, Market::Cigs}},
        {"qo", {Screen::MarketScreen, Market::Others}},
        {"qb", {Screen::MarketScreen, Market::Beer}},
        // Back from the help panel, the next key acts as usual.
        {"hxo", {Screen::MarketScreen, Market::Others}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        auto s = startInMiami(c.keys);
        EXPECT_EQ(s->runUntilKeysRunOut([&] { return cityScreen(s->g); }), c.next);
        // Leaving darkens the colours and also clears the pixels, so the next screen starts from
        // an empty display.
        EXPECT_TRUE(s->blackedOut());
        EXPECT_TRUE(s->screenEmpty());
        EXPECT_TRUE(s->silent());
    }
}

TEST_F(CityScreenTest, OtherQuitAnswersOnlyCloseThePanel) {
    // Here t, h and i do not act as they do on the city screen itself, and a capital Y is no yes.
    for (const std::string answer : {"t", "h", "i", "q", "n", "Y"}) {
        SCOPED_TRACE("answer " + answer);
        auto s = startInMiami("q" + answer);
        EXPECT_EQ(s->runUntilKeysRunOut([&] { return cityScreen(s->g); }), std::nullopt);
        expectMiamiAsShown(*s);
        // The answer stays in the state as the last key, even though it only closed the panel.
        EXPECT_EQ(s->g.state.key, answer);
    }
}

TEST_F(CityScreenTest, PanelsCoverTheirRectangleUntilAKey) {
    struct Case {
        std::string key;
        PanelPlace place;
    };
    for (const Case& c : {Case{"h", panel_places::kHelp}, Case{"q", panel_places::kQuit}}) {
        SCOPED_TRACE("panel " + c.key);
        const PanelPlace& p = c.place;
        auto s = startInMiami(c.key);
        EXPECT_EQ(s->runUntilKeysRunOut([&] { return cityScreen(s->g); }), std::nullopt);
        // Both corners belong to the rectangle, hence the - 1: a panel 100 pixels wide drawn at
        // column 50 ends at column 149.
        const Rect drawn{p.drawAt.x, p.drawAt.y, p.drawAt.x + p.grab.width() - 1,
                         p.drawAt.y + p.grab.height() - 1};
        EXPECT_TRUE(screenRect(s->g, drawn) == pictureRect("misc", p.grab));
        EXPECT_TRUE(s->g.display.colourTable == paletteOf("miami"));

        // Every pixel outside the panel is still the city's.
        std::vector<std::uint8_t> expected = picturePixels("miami");
        // The panel's area is copied from the screen itself, as it was compared above; the final
        // check can then fail only for pixels outside it.
        for (int y = drawn.y1; y <= drawn.y2; ++y)
            for (int x = drawn.x1; x <= drawn.x2; ++x)
                expected[std::size_t(y * kScreenWidth + x)] =
                    s->g.display.pixels[std::size_t(y * kScreenWidth + x)];
        EXPECT_TRUE(screenPixels(s->g) == expected);
    }
}

TEST_F(CityScreenTest, HelpPanelPutsBackEveryPixel) {
    auto s = startInMiami("x");
    // A screen without flat areas, so that a rectangle put back out of place would show.
    for (std::size_t i = 0; i < kScreenBytes; ++i)
        s->g.display.pixels[i] = std::uint8_t((i % kScreenWidth) * 7 + (i / kScreenWidth) * 13);
    const std::vector<std::uint8_t> before = screenPixels(s->g);
    // Called without the city screen, so the pattern is what it saves and puts back; the queued x
    // closes the panel.
    showHelp(s->g);
    EXPECT_TRUE(screenPixels(s->g) == before);
}

TEST_F(CityScreenTest, RuinedDealerMeetsTheRuinedScreenBeforeAnyKeyActs) {
    for (const std::string key : {"q", "h", "t", "d", "x"}) {
        SCOPED_TRACE("key " + key);
        auto s = startInMiami(key);
        // A new dealer holds no goods, so having no money is enough for ruin.
        s->g.state.money = 0;
        EXPECT_EQ(s->runUntilKeysRunOut([&] { return cityScreen(s->g); }),
                  Next{Screen::RuinedScreen});
        // The city picture stays in full view: neither the quit nor the help panel has opened, and
        // this way out does not black out the screen as the others do.
        expectMiamiAsShown(*s);
    }
}

}  // namespace
}  // namespace contraband::test
