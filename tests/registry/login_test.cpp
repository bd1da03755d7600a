/*
 * Runs the login and new-dealer screens on a RegistryGame whose dealer file and key presses each
 * test sets beforehand, then reads back the screen rows, the game state and the file. loginDealer
 * looks a name up and either welcomes the dealer or asks whether to add him, and createDealer
 * takes the answer to that question. Scripting one key too few leaves a screen waiting, so its
 * rows can still be read; one more key lets it go on and return the next screen. Records lie
 * newest first, so the first one that matches a name decides the rank.
 */
#include "registry/login.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "registry/registry_screens.h"
#include "registry_fixture.h"

namespace contraband {
namespace {

using test::paddedRow;
using test::recordLine;
using test::RegistryGame;

TEST(LoginDealer, AReturningDealerIsWelcomedWithTheNewestRank) {
    struct Case {
        std::string dealers, typed, name, letter, welcome;
        float maxMoves;
    };
    // JO is on file as e and then a, and the upper record wins, giving Master. The record of X
    // with the unknown letter % does no harm because it lies below a good one. Typed names are
    // upper-cased and a double quote becomes an apostrophe, so o"hara finds O'HARA. An empty name
    // is looked up like any other.
    const std::vector<Case> cases = {
        {recordLine("JOHN", 'b'), "john", "JOHN", "b", "Welcome back, Expert JOHN", 40},
        {recordLine("X", 'a') + recordLine("JO", 'e') + recordLine("JO", 'a'), "Jo", "JO", "e",
         "Welcome back, Master JO", 99},
        {recordLine("", 'c'), "", "", "c", "Welcome back, Respected ", 60},
        {recordLine("O'HARA", 'd'), "o\"hara", "O'HARA", "d", "Welcome back, Guru O'HARA", 80},
        {recordLine("X", 'a') + recordLine("X", '%'), "x", "X", "a", "Welcome back, Dealer X", 20},
    };
    for (const Case& c : cases) {
        RegistryGame game(c.dealers, c.typed + "\r");
        // A count left from an earlier game, so that the check for 0 below proves the login resets
        // it.
        game.g.state.moves = 25;
        EXPECT_TRUE(game.runUntilKeysRunOut([&] { loginDealer(game.g); }));
        EXPECT_EQ(game.row(1), paddedRow("Enter Your dealer's name -> " + c.typed)) << c.typed;
        EXPECT_EQ(game.row(4), paddedRow(c.welcome));
        const GameState& state = game.g.state;
        EXPECT_EQ(state.dealerName, c.name);
        EXPECT_EQ(state.rankLetter, c.letter);
        EXPECT_EQ(state.rankTitle, findRank(c.letter)->title);
        EXPECT_EQ(state.maxMoves, c.maxMoves);
        EXPECT_EQ(state.moves, 0);
        EXPECT_EQ(state.pictureName, "tokyo");
    }
}

TEST(LoginDealer, AfterTheWelcomeKeyAGameStarts) {
    const std::string dealers = recordLine("JOHN", 'b');
    // The space after the return key answers the wait at the welcome, after which the screen is
    // cleared.
    RegistryGame game(dealers, "JOHN\r ");
    EXPECT_EQ(loginDealer(game.g), Next{Screen::NewGame});
    EXPECT_EQ(game.row(1), paddedRow(""));
    EXPECT_EQ(game.dealers(), dealers) << "a login writes nothing";
}

TEST(LoginDealer, NamesNotFoundExactlyLeadToTheNewDealerQuestion) {
    struct Case {
        std::string dealers, typed, question;
    };
    // Only the typed name is upper-cased, never the stored one, so a record of john or one with a
    // trailing space does not match JOHN. An empty name does not match whatever record comes
    // first.
    const std::vector<Case> cases = {
        {"", "smith", "Dou you want SMITH"},
        {recordLine("john", 'a'), "john", "Dou you want JOHN"},
        {recordLine("JOHN ", 'a'), "john", "Dou you want JOHN"},
        {recordLine("JOHN", 'a'), "", "Dou you want "},
    };
    for (const Case& c : cases) {
        RegistryGame game(c.dealers, c.typed + "\r");
        EXPECT_TRUE(game.runUntilKeysRunOut([&] { loginDealer(game.g); }));
        EXPECT_EQ(game.row(1), paddedRow("Dealer not Found...")) << c.typed;
        EXPECT_EQ(game.row(3), paddedRow(c.question));
        EXPECT_EQ(game.row(4), paddedRow("to be a new dealer? (y/n)"));
    }
}

TEST(LoginDealer, ARecordWithoutARankEndsTheProgramAsADamagedFile) {
    // A code that stops one byte before the rank letter, so rankLetterOf gives an empty string,
    // which is no rank, just as f and A are none.
    std::string shortCode =
        formatDealerRecord("JOHN", std::string(kRankLetterPosition - 1, '#'), 5);
    for (const std::string& first : {recordLine("JOHN", 'f'), recordLine("JOHN", 'A'), shortCode}) {
        // The good JOHN record below must not be used instead: the first match decides, even when
        // it is damaged.
        RegistryGame game(first + "\r\n" + recordLine("JOHN", 'a'), "john\r");
        testing::internal::CaptureStderr();
        const Ending end = game.play([&] { loginDealer(game.g); });
        EXPECT_EQ(end.kind, Ending::Kind::Error) << "the login went on with " << first;
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.error, "ERROR IN FILE!!!");
        const std::string stderrText = testing::internal::GetCapturedStderr();
        EXPECT_NE(stderrText.find("ERROR IN FILE!!!"), std::string::npos);
        EXPECT_NE(stderrText.find("dealers.dat"), std::string::npos);
        const Display& display = game.g.display;
        EXPECT_EQ(display.mode, ScreenMode::Text);
        EXPECT_EQ(display.textColumns, kWideColumns);
        // Each cell of the text screen is a character byte followed by an attribute byte, here 7
        // (\a), so 32 bytes cover the sixteen characters of the message.
        const std::string_view firstRow(reinterpret_cast<const char*>(display.textScreen.data()),
                                        32);
        EXPECT_EQ(firstRow, "E\aR\aR\aO\aR\a \aI\aN\a \aF\aI\aL\aE\a!\a!\a!\a");
    }
}

TEST(LoginDealer, AMissingDealerFileStopsTheProgram) {
    RegistryGame game("", "john\r");
    // The fixture has already written the file. An empty file merely holds no dealers, while a
    // missing one is an error.
    game.folder.remove("dealers.dat");
    testing::internal::CaptureStderr();
    const Ending end = game.play([&] { loginDealer(game.g); });
    EXPECT_EQ(end.kind, Ending::Kind::Error) << "the login went on without a dealer file";
    EXPECT_EQ(end.error, "File not found");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dealers.dat"), std::string::npos);
}

TEST(CreateDealer, OnlyLowerCaseYOrNAnswers) {
    // Capitals, another letter and Escape are all passed over, so the keys run out with the
    // question still up. Row 5, where the save reports itself, stays blank.
    RegistryGame game("", "YNx\x1b");
    game.g.state.dealerName = "BOB";
    EXPECT_TRUE(game.runUntilKeysRunOut([&] { createDealer(game.g); }));
    EXPECT_EQ(game.row(3), paddedRow("Dou you want BOB"));
    EXPECT_EQ(game.row(5), paddedRow(""));
    EXPECT_TRUE(game.silent()) << "a wrong key made a sound";
    EXPECT_EQ(game.dealers(), "");
}

TEST(CreateDealer, NoGoesBackToTheMenuWithNothingWritten) {
    const std::string dealers = recordLine("ANN", 'c');
    RegistryGame game(dealers, "n");
    game.g.state.dealerName = "BOB";
    // Set beforehand so that a new dealer's rank of a, if it were given too early, would show.
    game.g.state.rankLetter = "c";
    EXPECT_EQ(createDealer(game.g), Next{Screen::MainMenu});
    EXPECT_EQ(game.dealers(), dealers);
    EXPECT_EQ(game.g.state.rankLetter, "c");
    EXPECT_EQ(game.row(1), paddedRow(""));
}

TEST(CreateDealer, YesWritesALowestRankRecordOnTopAndStartsAGame) {
    const std::string dealers = recordLine("ANN", 'c');
    RegistryGame game(dealers, "y");
    game.g.state.dealerName = "BOB";
    // Leftovers of a higher-ranked dealer's game, which the new dealer's limit of 20 and count of
    // 0 must replace.
    game.g.state.moves = 21;
    game.g.state.maxMoves = 80;
    EXPECT_EQ(createDealer(game.g), Next{Screen::NewGame});
    const std::string contents = game.dealers();
    // The new record goes above the old contents, which must follow its line end byte for byte.
    ASSERT_TRUE(contents.ends_with("\r\n" + dealers));
    const DealerRecord record = readDealerRecord(contents.substr(0, contents.find("\r\n")));
    EXPECT_EQ(record.name, "BOB");
    EXPECT_EQ(rankLetterOf(record.rankCode), "a");
    EXPECT_EQ(record.money, 100);
    EXPECT_EQ(game.g.state.rankLetter, "a");
    EXPECT_EQ(game.g.state.maxMoves, 20);
    EXPECT_EQ(game.g.state.moves, 0);
}

}  // namespace
}  // namespace contraband
