// The dealer file as the player meets it, through the whole program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "support/dealers.h"
#include "support/key_scripts.h"
#include "support/readings.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// Returns the newest record, since new ones are written on top. Contents without a line end are
// parsed whole.
DealerRecord topRecord(const std::string& contents) {
    return readDealerRecord(contents.substr(0, contents.find("\r\n")));
}

TEST(RegistryScenario, ANewDealerIsOnFileBeforeTheFirstGame) {
    GameFolder folder;
    const std::string older = recordLine("ANN", 'c', 900);
    folder.write("dealers.dat", older);
    // The s opens the login from the menu, and the doubled backslash leaves \r for the key script
    // to turn into the return key. The keys end at the question, so nothing is written and the
    // next run finds BOB still unknown.
    const RunResult question = runScript(folder, kPastTheTitle + "sbob\\r");
    EXPECT_EQ(question.row(1), paddedRow("Dealer not Found..."));
    EXPECT_EQ(question.row(3), paddedRow("Dou you want BOB"));
    EXPECT_EQ(question.row(4), paddedRow("to be a new dealer? (y/n)"));

    // The y creates the dealer and starts the game, and qy then quits it. No game has been
    // finished, so the record on file can only come from the creation.
    const RunResult run = runScript(folder, kPastTheTitle + "sbob\\ry" + "qy");
    EXPECT_EQ(run.state()["pictureName"].string(), "main") << "the game was not left for the menu";
    const std::string contents = folder.read("dealers.dat");
    ASSERT_TRUE(contents.ends_with("\r\n" + older));
    const DealerRecord record = topRecord(contents);
    EXPECT_EQ(record.name, "BOB");
    EXPECT_EQ(rankLetterOf(record.rankCode), "a");
    EXPECT_EQ(record.money, 100);

    // Typed in mixed case, the name still finds the record, which was stored as BOB.
    const RunResult again = runScript(folder, kPastTheTitle + "sBob\\r");
    EXPECT_EQ(again.row(4), paddedRow("Welcome back, Dealer BOB"));
    EXPECT_EQ(again.state()["maxMoves"].number(), 20);
}

TEST(RegistryScenario, TheJourneyPastTheLimitPromotesAndSavesTheDealer) {
    // Twenty-one journeys between Miami and Tokyo. The "x" after each answers the
    // key wait of a raid, and the city screen passes it over when there is none.
    std::string journeys;
    // Even journeys go to Tokyo and odd ones back to Miami. Twenty-one is one more than the 20
    // moves a new dealer is allowed.
    for (int i = 0; i < 21; ++i) journeys += i % 2 == 0 ? "tbx" : "tax";
    const std::string keys = kPastTheTitle + "sbob\\ry" + journeys;
    // The first raid on the way halves the money; there is no other.
    Readings readings;
    // Readings are used up in the order they are listed: the new dealer's rank code, the first
    // prices, then the journeys. This one and the nineteen below cover twenty; the twenty-first
    // passes the limit and ends the game, so it gets none.
    readings.rankCode().prices().journey(RaidOutcome::MoneyHalved);
    for (int i = 1; i < 20; ++i) readings.journey(kNoRaid);

    GameFolder folder;
    const RunResult message =
        runReplay(folder, recordingOf(keys.substr(0, keys.size() - 1), readings.values()));
    EXPECT_EQ(message.state()["moves"].number(), 21) << "the game did not reach the limit";
    EXPECT_EQ(message.row(1), paddedRow("You have made the maximum number"));
    EXPECT_EQ(message.row(2), paddedRow("of moves for this game..."));
    EXPECT_EQ(message.row(4), paddedRow(""));

    // The first run has already saved BOB. Were he still on file, the login would welcome him, and
    // the y and the rank code readings meant for a new dealer would fall out of step.
    folder.write("dealers.dat", "");
    const RunResult run = runReplay(folder, recordingOf(keys, readings.values()));
    ASSERT_EQ(run.state()["pictureName"].string(), "main") << "the game did not end";
    // A new dealer starts with 100, the one raid halves it to 50, and nothing is bought or sold on
    // the way.
    const std::int32_t money = std::int32_t(run.state()["money"].number());
    EXPECT_EQ(money, 50) << "the raid's half of the money is what is saved";
    const std::string contents = folder.read("dealers.dat");
    const DealerRecord promoted = topRecord(contents);
    EXPECT_EQ(promoted.name, "BOB");
    EXPECT_EQ(rankLetterOf(promoted.rankCode), "b");
    EXPECT_EQ(promoted.money, money);
    // Skips the two bytes of the line end to reach the second record. Promotion adds a record on
    // top and leaves the one from the creation as it was, so the file holds exactly two lines.
    const DealerRecord created = topRecord(contents.substr(contents.find("\r\n") + 2));
    EXPECT_EQ(rankLetterOf(created.rankCode), "a");
    EXPECT_EQ(created.money, 100);
    EXPECT_EQ(std::count(contents.begin(), contents.end(), '\n'), 2);

    // Both records are named BOB, and the login takes the upper one, so the promotion holds from
    // now on.
    const RunResult next = runScript(folder, kPastTheTitle + "sbob\\r");
    EXPECT_EQ(next.row(4), paddedRow("Welcome back, Expert BOB"));
    EXPECT_EQ(next.state()["maxMoves"].number(), 40);
}

TEST(RegistryScenario, ASaveThatFailsIsShownAndTheGameGoesOn) {
    GameFolder folder;
    // A folder stands where the save wants its temp.dat, and the entry inside it keeps even a
    // removal that can delete empty folders from clearing the way.
    std::filesystem::create_directories(folder.path() / "temp.dat" / "in the way");
    const RunResult run = runScript(folder, kPastTheTitle + "sbob\\ry");
    EXPECT_EQ(run.row(5), paddedRow("Adding BOB to disk..."));
    EXPECT_EQ(run.row(7), paddedRow("YOUR DEALER WAS NOT SAVED!"));
    EXPECT_EQ(run.row(8), paddedRow("removing temp.dat: Is a directory"));
    EXPECT_NE(run.stderrText.find("removing temp.dat: Is a directory"), std::string::npos);
    EXPECT_EQ(folder.read("dealers.dat"), "");

    // Nothing was saved, so BOB is asked about again. The x answers the wait after the failure
    // message, and the game starts all the same.
    const RunResult after = runScript(folder, kPastTheTitle + "sbob\\ry" + "x");
    EXPECT_EQ(after.state()["pictureName"].string(), "miami") << "the game did not start";
}

TEST(RegistryScenario, TheBestDealerScreenShowsTheRichestRecord) {
    GameFolder folder;
    // Ann and ZED tie at 4500 and the upper record wins. Its name is shown in capitals, and its
    // rank comes from the same record, not from the poorer ann above it.
    folder.write("dealers.dat", recordLine("ann", 'a', 0) + recordLine("Ann", 'b', 4500) +
                                    recordLine("ZED", 'e', 4500) + recordLine("CY", 'c', 20));
    const RunResult run = runScript(folder, kPastTheTitle + "b");
    EXPECT_EQ(run.state()["pictureName"].string(), "hi");
    // Each line starts at column INT(20 - length / 2) + 1.
    EXPECT_EQ(run.row(8).substr(18, 3), "ANN");
    // Twelve characters start at column 20 - 6 + 1 = 15, which is index 14 because substr counts
    // from 0.
    EXPECT_EQ(run.row(9).substr(14, 12), "Rank: Expert");
    EXPECT_EQ(run.row(12).substr(18, 4), "With");
    // The space before the amount counts towards the length: six characters start at column 18,
    // index 17.
    EXPECT_EQ(run.row(13).substr(17, 6), " 4500$");
    EXPECT_EQ(run.dump["textColour"].number(), 23);

    const RunResult back = runScript(folder, kPastTheTitle + "bx");
    EXPECT_EQ(back.state()["pictureName"].string(), "main");
}

TEST(RegistryScenario, ADamagedRecordEndsTheProgramWithStatusOne) {
    GameFolder folder;
    // No rank has the letter z, and the good JOHN record below is not used in its place.
    folder.write("dealers.dat", recordLine("JOHN", 'z', 50) + recordLine("JOHN", 'a', 50));
    const RunResult run = runScript(folder, kPastTheTitle + "sjohn\\r");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.exit(), "error");
    EXPECT_EQ(run.dump["error"].string(), "ERROR IN FILE!!!");
    // The error appears on the 80-column text screen, so the expected row is padded to that width.
    EXPECT_EQ(run.row(1), paddedRow("ERROR IN FILE!!!", 80));
    EXPECT_NE(run.stderrText.find("ERROR IN FILE!!!"), std::string::npos);
}

TEST(RegistryScenario, AMissingDealerFileStopsTheProgram) {
    GameFolder folder;
    folder.remove("dealers.dat");
    // Logging in and showing the best dealer both read the file, so either menu key must stop the
    // program.
    for (const std::string menuKey : {"sbob\\r", "b"}) {
        const RunResult run = runScript(folder, kPastTheTitle + menuKey);
        EXPECT_EQ(run.status, 1) << menuKey;
        EXPECT_EQ(run.dump["error"].string(), "File not found");
        EXPECT_EQ(run.stderrText,
                  "contraband: cannot read dealers.dat: No such file or directory\n");
        // Failing to read the file must not leave a new, empty one behind, or the next start would
        // take the registry for one without dealers.
        EXPECT_FALSE(folder.exists("dealers.dat"));
    }
}

}  // namespace
}  // namespace contraband::test
