// Recorded games through the whole program: a run recorded headless replays to
// the same run, a file that cannot serve is refused before the game starts, and
// a recording that no longer fits the game still plays to its end.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/options.h"
#include "replay/recording.h"
#include "support/key_scripts.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

namespace fs = std::filesystem;

// A new dealer (whose rank code takes fifty readings), a purchase, journeys
// there and back, the quit panel, and the program's end past the last picture.
const std::string kGame = kFirstGame + "dbp1\\rqtbxtaxtbxqyqx";
const std::string kHeader1 = recordingHeader(1) + "\n";

TEST(RecordedRun, AHeadlessRunReplaysToTheSameDumpAndDealerFile) {
    GameFolder played;
    const fs::path recording = played.runFolder() / "game.rec";
    fs::create_directories(played.runFolder());
    played.write("keys", kGame);
    const RunResult original = runHeadless(
        played, "--keys @keys --clock 41234.5 --record " + shellQuote(recording.string()));
    ASSERT_EQ(original.status, 0) << original.stderrText;
    const std::string originalDump = fileBytes(played.runFolder() / "dump.json");
    const std::string savedDealers = played.read("dealers.dat");
    EXPECT_EQ(savedDealers.size(), 67u) << "one new dealer";
    EXPECT_EQ(original.dealerFile, savedDealers);

    // The folder of a replay holds other dealers, the new one among them: the
    // game must not find him, and every replay ends as the first. No --clock:
    // every reading comes from the recording. Recording the replay writes the
    // same events again, with the same dealer file.
    GameFolder replayed;
    const std::string playersDealers = savedDealers + "ANN       " + std::string(51, 'x') + "\r\n";
    replayed.write("dealers.dat", playersDealers);
    const fs::path again = replayed.runFolder() / "again.rec";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("replay " + std::to_string(round));
        const RunResult replay =
            runHeadless(replayed, "--replay " + shellQuote(recording.string()) + " --record " +
                                      shellQuote(again.string()));
        EXPECT_EQ(fileBytes(replayed.runFolder() / "dump.json"), originalDump)
            << "the screen mode, text, tones, time and state differ";
        EXPECT_TRUE(replay.pixels == original.pixels);
        EXPECT_TRUE(replay.palette == original.palette);
        EXPECT_EQ(replay.dealerFile, savedDealers) << "the replay's own dealer file";
        EXPECT_EQ(replayed.read("dealers.dat"), playersDealers) << "the player's, untouched";
    }

    const auto first = loadRecording(recording.string());
    const auto second = loadRecording(again.string());
    ASSERT_TRUE(first.recording && second.recording);
    EXPECT_EQ(first.recording->dealerFile, "") << "the game began with an empty dealer file";
    EXPECT_EQ(second.recording->dealerFile, first.recording->dealerFile);
    // A rank code and the first prices, then each journey's until a raid may end the game.
    EXPECT_GE(first.recording->readings.size(), 51u);
    EXPECT_EQ(second.recording->readings, first.recording->readings);
    const auto bytes = [](const Recording& r) {
        std::vector<std::uint8_t> out;
        for (const RecordedKey& key : r.keys) out.push_back(key.byte);
        return out;
    };
    EXPECT_EQ(bytes(*first.recording), parseKeyScript(kGame)) << "every key the game took";
    EXPECT_EQ(bytes(*second.recording), bytes(*first.recording));
}

// A replay plays in a folder of its own that goes when it ends; a recording of
// the first version plays against the game folder's dealer file, as it always did.
TEST(RecordedRun, AReplayLeavesNoFolderBehindAndAnOldRecordingPlaysInPlace) {
    GameFolder folder;
    fs::create_directories(folder.runFolder() / "tmp");
    folder.write("new.rec", "contraband-recording 2\ndealers \"\"\n" +
                                recordingOf(kFirstGame).substr(kHeader1.size()));
    folder.write("old.rec", recordingOf(kFirstGame));
    const std::string tmp = "TMPDIR=" + shellQuote((folder.runFolder() / "tmp").string());
    const ProgramRun replay = runProgram(folder, "--headless --replay new.rec --clock 0", tmp);
    EXPECT_EQ(replay.status, 0) << replay.stderrText;
    EXPECT_EQ(folder.read("dealers.dat"), "");
    EXPECT_TRUE(fs::is_empty(folder.runFolder() / "tmp")) << "the replay's folder is left";

    const ProgramRun old = runProgram(folder, "--headless --replay old.rec --clock 0", tmp);
    EXPECT_EQ(old.status, 0) << old.stderrText;
    EXPECT_EQ(folder.read("dealers.dat").size(), 67u) << "the old recording's dealer is saved";
}

// A replay killed outright leaves its folder; the next start removes it, but
// never the folder of a replay still playing, nor what is not a replay's folder.
TEST(RecordedRun, TheNextStartRemovesTheFoldersOfReplaysKilledOutright) {
    GameFolder folder;
    const fs::path temporary = folder.runFolder() / "tmp";
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string killed = "contraband-replay-" + std::to_string(gone) + "-a1b2c3";
    const std::string playing = "contraband-replay-" + std::to_string(getpid()) + "-d4e5f6";
    const std::string linked = "contraband-replay-" + std::to_string(gone) + "-g7h8i9";
    for (const std::string& name : {killed, playing, std::string("contraband-replay-j0k1l2")}) {
        fs::create_directories(temporary / name);
        std::ofstream(temporary / name / "dealers.dat") << "BOB";
    }
    fs::create_directory_symlink(folder.runFolder(), temporary / linked);
    const ProgramRun run =
        runProgram(folder, "--headless --keys x", "TMPDIR=" + shellQuote(temporary.string()));
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_FALSE(fs::exists(temporary / killed));
    EXPECT_TRUE(fs::exists(temporary / playing / "dealers.dat"));
    EXPECT_TRUE(fs::exists(temporary / "contraband-replay-j0k1l2" / "dealers.dat"));
    EXPECT_TRUE(fs::is_symlink(temporary / linked));
}

TEST(RecordedRun, AKeyScriptGoesOnWhereTheReplaysKeysEnd) {
    GameFolder folder;
    fs::create_directories(folder.runFolder());
    std::ofstream(folder.runFolder() / "title.rec") << recordingOf("xx");
    const RunResult run = runHeadless(folder, "--replay ../run/title.rec --keys a");
    EXPECT_EQ(run.state()["pictureName"].string(), "about");
}

TEST(RecordedRun, AReplayThatCannotServeIsRefusedInOneLineBeforeTheGameStarts) {
    GameFolder folder;
    const std::string dealers = "BOB       " + std::string(51, 'x') + "       100\r\n";
    folder.write("dealers.dat", dealers);
    folder.write("bad.rec", "contraband-recording 1\n\nkey 0.000 120\nkey 0.100 x\n");
    const struct {
        std::string arguments;
        int status;
        std::string error;
    } cases[] = {
        {"--replay bad.rec", 2, "contraband: bad.rec:4: a key is a byte from 0 to 255, not x\n"},
        {"--replay .", 2, "contraband: cannot read the recording .: it is a folder\n"},
        {"--replay none.rec", 2,
         "contraband: cannot read the recording none.rec: No such file or directory\n"},
        {"--record .", 2, "contraband: will not record over .: it is a folder\n"},
        {"--record dealers.dat", 2,
         "contraband: will not record over dealers.dat: it is one of the game's own files\n"},
        {"--record ./dealers.dat.lock", 2,
         "contraband: will not record over ./dealers.dat.lock: it is one of the game's own "
         "files\n"},
        {"--record ../game/settings.txt", 2,
         "contraband: will not record over ../game/settings.txt: it is one of the game's own "
         "files\n"},
        {"--replay bad.rec --record dealers.dat", 2, "contraband: bad.rec:4: a key is a byte"},
        {"--record none/x.rec", 1,
         "contraband: cannot write the recording none/x.rec: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        for (const std::string mode : {"", "--headless "}) {
            const Refusal refusal = runRefused(folder, mode + c.arguments);
            EXPECT_EQ(refusal.status, c.status) << mode << c.arguments;
            EXPECT_TRUE(refusal.stderrText.starts_with(c.error))
                << mode << c.arguments << ": " << refusal.stderrText;
            EXPECT_EQ(std::count(refusal.stderrText.begin(), refusal.stderrText.end(), '\n'), 1);
            EXPECT_EQ(folder.read("dealers.dat"), dealers) << mode << c.arguments;
            EXPECT_FALSE(folder.exists("dealers.dat.lock") || folder.exists("settings.txt"))
                << mode << c.arguments << ": a recording among the game's files";
        }
    }
}

// What --record writes, --replay reads. A dealer file whose bytes each take
// four characters in a recording ("\xE9") makes a recording larger than the
// dealer file may be, and it replays; one that would leave the recording no
// room for the game's keys is refused before the game starts.
TEST(RecordedRun, WhatIsRecordedReplaysWhateverTheDealerFileTakes) {
    GameFolder folder;
    std::string line(62, '\xE9');
    line += "\r\n";
    std::string dealers;
    while (dealers.size() < (std::size_t(17) << 20)) dealers += line;
    folder.write("dealers.dat", dealers);
    const fs::path recording = folder.runFolder() / "big.rec";
    fs::create_directories(folder.runFolder());
    const RunResult recorded =
        runHeadless(folder, "--keys xx --clock 0 --record " + shellQuote(recording.string()));
    ASSERT_EQ(recorded.status, 0) << recorded.stderrText;
    ASSERT_GT(fs::file_size(recording), std::size_t(64) << 20);
    const RunResult replayed = runHeadless(folder, "--replay " + shellQuote(recording.string()));
    EXPECT_EQ(replayed.status, 0) << replayed.stderrText;
    EXPECT_EQ(replayed.state()["pictureName"].string(), "main");
    EXPECT_TRUE(replayed.dealerFile == dealers) << "the replay's dealer file";

    folder.write("dealers.dat", std::string(std::size_t(21) << 20, '\n'));
    fs::remove(recording);
    const Refusal refusal =
        runRefused(folder, "--headless --keys xx --record " + shellQuote(recording.string()));
    EXPECT_EQ(refusal.status, 1);
    EXPECT_TRUE(
        refusal.stderrText.starts_with("contraband: cannot record: the dealer file would "
                                       "take 2"))
        << refusal.stderrText;
    EXPECT_EQ(std::count(refusal.stderrText.begin(), refusal.stderrText.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(recording));
}

// A recording the disk cannot hold whole ends the run with status 1, once the
// player has played on (a file size limit stands for a full disk).
TEST(RecordedRun, ARecordingCutShortEndsWithStatus1) {
    GameFolder folder;
    folder.write("keys", kFirstGame);
    const ProgramRun run = runProgram(folder, "--headless --keys @keys --clock 0 --record cut.rec",
                                      "sh -c 'trap \"\" XFSZ; ulimit -f 2; exec \"$0\" \"$@\"'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.stderrText.find("contraband: the recording cut.rec is incomplete: File too large"),
        std::string::npos)
        << run.stderrText;
    EXPECT_EQ(folder.read("dealers.dat").size(), 67u) << "the game went on and saved its dealer";
}

TEST(RecordedRun, ARecordingThatNoLongerFitsTheGamePlaysToItsEnd) {
    std::vector<double> manyReadings(500, 40000.5);
    const struct {
        std::string why;
        std::string recording;
        std::string pictureName;  // where the run ends when its keys run out
    } cases[] = {
        {"no events", recordingOf(""), "misc"},
        {"half a key without character code",
         recordingHeader(1) + "\nkey 0 120\nkey 0 120\nkey 0 0\n", "main"},
        {"keys no screen uses", recordingOf("xxZ9\\x00\\x48Q"), "main"},
        {"too few readings for a new dealer", recordingOf(kFirstGame, {1, 2, 3}), "miami"},
        {"readings left over", recordingOf("xx", manyReadings), "main"},
        {"moments out of order", recordingHeader(1) + "\nkey 9.5 120\nkey 1 120\ntime 0 1\n",
         "main"},
    };
    GameFolder folder;
    for (const auto& c : cases) {
        folder.write("dealers.dat", "");
        const RunResult run = runReplay(folder, c.recording);
        EXPECT_EQ(run.status, 0) << c.why;
        EXPECT_EQ(run.exit(), "keys-exhausted") << c.why;
        EXPECT_EQ(run.state()["pictureName"].string(), c.pictureName) << c.why;
    }
}

// Paced, a headless replay waits on its virtual clock for each key's moment,
// as the player did: every screen a key was waited for is shown, and the run
// ends as the replay at once does.
TEST(RecordedRun, APacedReplayShowsEveryScreenAKeyWasWaitedForAndEndsTheSame) {
    GameFolder folder;
    const auto keys = parseKeyScript(kFirstGame + "dqtb");
    ASSERT_TRUE(keys);
    std::string recording = kHeader1;
    for (std::size_t i = 0; i < keys->size(); ++i)
        recording += recordingKeyLine(double(i + 1), (*keys)[i]) + "\n";
    for (int i = 0; i < 60; ++i) recording += recordingTimeLine(0, 40000 + i) + "\n";
    folder.write("paced.rec", recording);
    const RunResult atOnce = runHeadless(folder, "--replay paced.rec --clock 40000");
    folder.write("dealers.dat", "");
    const RunResult paced = runHeadless(folder, "--replay paced.rec --paced --clock 40000");
    ASSERT_EQ(paced.status, 0) << paced.stderrText;
    EXPECT_EQ(paced.state()["cityPicture"].string(), "tokyo");
    EXPECT_TRUE(paced.pixels == atOnce.pixels);
    EXPECT_EQ(paced.dealerFile, atOnce.dealerFile);
    EXPECT_GE(paced.dump["virtualMs"].number(), 1000.0 * double(keys->size()));
    const auto lines = [](const std::string& log) {
        return std::count(log.begin(), log.end(), '\n');
    };
    // The login's lines, the new dealer's question, Miami, the market, Miami
    // again and the travel panel were shown only when paced.
    EXPECT_GE(lines(paced.frameLog), lines(atOnce.frameLog) + 6) << atOnce.frameLog << "\npaced:\n"
                                                                 << paced.frameLog;
}

}  // namespace
}  // namespace contraband::test
