/*
 * Checks how the richest dealer is picked from the records and shown. A RegistryGame is given the
 * records as text, and findBestDealer leaves its result in g.best. bestDealerScreen needs no such
 * call before it: it finds the dealer, draws the lines and waits for a key.
 */
#include "registry/best_dealer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "registry/registry_screens.h"
#include "registry_fixture.h"

namespace contraband {
namespace {

using test::RegistryGame;

using test::recordLine;

TEST(FindBestDealer, TheRichestRecordAndTheNewestOfEqualOnes) {
    struct Case {
        std::string dealers;
        BestDealerValues best;
    };
    // These old values show what a search overwrites: without a record above 0 the money becomes
    // 0, while name, letter and title stay.
    const BestDealerValues before{999, "EARLIER", "d", "Guru"};
    const std::vector<Case> cases = {
        {"", {0, "EARLIER", "d", "Guru"}},
        {recordLine("ZERO", 'a', 0) + recordLine("BROKE", 'b', -5), {0, "EARLIER", "d", "Guru"}},
        {recordLine("ANN", 'a', 50) + recordLine("BOB", 'e', 300) + recordLine("CY", 'c', 299),
         {300, "BOB", "e", "Master"}},
        {recordLine("NEWER", 'b', 300) + recordLine("OLDER", 'c', 300),
         {300, "NEWER", "b", "Expert"}},
        {recordLine("ANN", 'c', 80) + "hand made\r\n\r\n" + recordLine("bob", 'x', 90),
         {90, "bob", "x", "Guru"}},
    };
    for (const Case& c : cases) {
        RegistryGame game(c.dealers);
        game.g.best = before;
        findBestDealer(game.g);
        const BestDealerValues& best = game.g.best;
        EXPECT_EQ(best.bestMoney, c.best.bestMoney) << c.dealers;
        EXPECT_EQ(best.bestName, c.best.bestName) << c.dealers;
        EXPECT_EQ(best.bestLetter, c.best.bestLetter) << c.dealers;
        EXPECT_EQ(best.bestTitle, c.best.bestTitle) << c.dealers;
    }
}

TEST(BestDealerScreen, ShowsTheRecordCentredOverThePicture) {
    RegistryGame game(recordLine("ann", 'b', 50) + recordLine("JOHN", 'd', 12345));
    // No keys are given, so the run ends at the wait with the screen still up to be read.
    EXPECT_TRUE(game.runUntilKeysRunOut([&] { bestDealerScreen(game.g); }));
    // Each line starts at column INT(20 - length / 2) + 1.
    EXPECT_EQ(game.row(8).substr(18, 4), "JOHN");
    EXPECT_EQ(game.row(9).substr(15, 10), "Rank: Guru");
    EXPECT_EQ(game.row(12).substr(18, 4), "With");
    // The number keeps its leading blank, which makes 7 characters: 20 - 3.5 = 16.5, cut to 16,
    // the index that substr counts from 0.
    EXPECT_EQ(game.row(13).substr(16, 7), " 12345$");
    EXPECT_EQ(game.g.display.textColour, 23);
}

TEST(BestDealerScreen, AKeyGoesBackToTheMenu) {
    RegistryGame game(recordLine("ann", 'b', 50), " ");
    EXPECT_EQ(bestDealerScreen(game.g), Next{Screen::MainMenu});
    EXPECT_EQ(game.row(8), std::string(40, ' '));
    EXPECT_EQ(game.g.display.colourTable[23], Rgb{});
}

}  // namespace
}  // namespace contraband
