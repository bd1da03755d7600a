// Recorded games through the whole program: a run recorded headless replays to
// the same run, a file that cannot serve is refused before the game starts, and
// a recording that no longer fits the game still plays to its end.

#include <gtest/gtest.h>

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

TEST(RecordedRun, AHeadlessRunReplaysToTheSameDumpAndDealerFile) {
    GameFolder played;
    const fs::path recording = played.runFolder() / "game.rec";
    fs::create_directories(played.runFolder());
    played.write("keys", kGame);
    const RunResult original = runHeadless(
        played, "--keys @keys --clock 41234.5 --record " + shellQuote(recording.string()));
    ASSERT_EQ(original.status, 0) << original.stderrText;
    const std::string originalDump = fileBytes(played.runFolder() / "dump.json");

    // No --clock: every reading comes from the recording. Recording the replay
    // writes the same events again.
    GameFolder replayed;
    const fs::path again = replayed.runFolder() / "again.rec";
    const RunResult replay = runHeadless(replayed, "--replay " + shellQuote(recording.string()) +
                                                       " --record " + shellQuote(again.string()));
    EXPECT_EQ(fileBytes(replayed.runFolder() / "dump.json"), originalDump)
        << "the screen mode, text, tones, time and state differ";
    EXPECT_TRUE(replay.pixels == original.pixels);
    EXPECT_TRUE(replay.palette == original.palette);
    EXPECT_EQ(replayed.read("dealers.dat"), played.read("dealers.dat"));
    EXPECT_EQ(replayed.read("dealers.dat").size(), 67u) << "one new dealer";

    const auto first = loadRecording(recording.string());
    const auto second = loadRecording(again.string());
    ASSERT_TRUE(first.recording && second.recording);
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

TEST(RecordedRun, AKeyScriptGoesOnWhereTheReplaysKeysEnd) {
    GameFolder folder;
    fs::create_directories(folder.runFolder());
    std::ofstream(folder.runFolder() / "title.rec") << recordingOf("xx");
    const RunResult run = runHeadless(folder, "--replay ../run/title.rec --keys a");
    EXPECT_EQ(run.state()["pictureName"].string(), "about");
}

TEST(RecordedRun, AReplayThatCannotServeIsRefusedInOneLineBeforeTheGameStarts) {
    GameFolder folder;
    folder.write("bad.rec", "contraband-recording 1\n\nkey 0.000 120\nkey 0.100 x\n");
    const struct {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"--replay bad.rec", "contraband: bad.rec:4: a key is a byte from 0 to 255, not x\n"},
        {"--replay .", "contraband: cannot read the recording .: it is a folder\n"},
        {"--replay none.rec",
         "contraband: cannot read the recording none.rec: No such file or directory\n"},
        {"--record .", "contraband: cannot write the recording .: Is a directory\n"},
    };
    for (const auto& c : cases) {
        for (const std::string mode : {"", "--headless "}) {
            const Refusal refusal = runRefused(folder, mode + c.arguments);
            EXPECT_EQ(refusal.status, 2) << mode << c.arguments;
            EXPECT_EQ(refusal.stderrText, c.error) << mode << c.arguments;
        }
    }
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
         std::string(kRecordingHeader) + "\nkey 0 120\nkey 0 120\nkey 0 0\n", "main"},
        {"keys no screen uses", recordingOf("xxZ9\\x00\\x48Q"), "main"},
        {"too few readings for a new dealer", recordingOf(kFirstGame, {1, 2, 3}), "miami"},
        {"readings left over", recordingOf("xx", manyReadings), "main"},
        {"moments out of order",
         std::string(kRecordingHeader) + "\nkey 9.5 120\nkey 1 120\ntime 0 1\n", "main"},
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

}  // namespace
}  // namespace contraband::test
