// The recording file: what it accepts, what it refuses, and that what the
// recorder writes reads back exactly.

#include "replay/recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fake_platform.h"
#include "replay/recording_platform.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

const std::string kHeader = "contraband-recording 1\n";

TEST(Recording, ReadsEventsAndSkipsCommentsAndBlankLines) {
    const LoadedRecording loaded =
        parseRecording("\n# made by hand\n" + kHeader +
                           "key 0.5 115  # s\r\n\n  time 0.75 45296.25\t# noon-ish\n"
                           "key 1 35 # # is a key too\nkey 2.000 0\nkey 2.000 72\ntime 3 -1e-3\n",
                       "r.txt");
    ASSERT_TRUE(loaded.recording) << loaded.error;
    const Recording& r = *loaded.recording;
    ASSERT_EQ(r.keys.size(), 4u);
    EXPECT_EQ(r.keys[0].moment, 0.5);
    EXPECT_EQ(r.keys[0].byte, 's');
    EXPECT_EQ(r.keys[1].byte, '#');
    EXPECT_EQ(r.keys[2].byte, 0);
    EXPECT_EQ(r.keys[3].moment, 2);
    EXPECT_EQ(r.readings, (std::vector<double>{45296.25, -1e-3}));
}

TEST(Recording, AMomentFarOffIsWrittenBackWhole) {
    const std::string line = recordingKeyLine(7.7e65, 121);
    const LoadedRecording loaded = parseRecording(kHeader + line, "far.txt");
    ASSERT_TRUE(loaded.recording) << line;
    ASSERT_EQ(loaded.recording->keys.size(), 1u);
    EXPECT_NEAR(loaded.recording->keys[0].moment / 7.7e65, 1.0, 1e-12);
}

TEST(Recording, AMalformedLineIsNamedWithItsNumber) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "r.txt: not a recording"},
        {"key 0 1\n", "r.txt:1: not a recording"},
        {"contraband-recording 2\n", "r.txt:1: not a recording"},
        {kHeader + "key 0 256\n", "r.txt:2: a key is a byte from 0 to 255, not 256"},
        {kHeader + "\n# note\nkey 0 -1\n", "r.txt:4: a key is a byte"},
        {kHeader + "key 0 s\n", "r.txt:2: a key is a byte"},
        {kHeader + "key -1 5\n", "r.txt:2: not a moment in seconds: -1"},
        {kHeader + "time x 5\n", "r.txt:2: not a moment in seconds: x"},
        {kHeader + "time 0 nan\n", "r.txt:2: not a time-of-day reading: nan"},
        {kHeader + "time 0 1e999\n", "r.txt:2: not a time-of-day reading"},
        {kHeader + "time 0\n", "r.txt:2: expected \"key SECONDS BYTE\""},
        {kHeader + "key 0 1 2\n", "r.txt:2: expected"},
        {kHeader + "pause 0 1\n", "r.txt:2: expected"},
    };
    for (const auto& c : cases) {
        const LoadedRecording loaded = parseRecording(c.text, "r.txt");
        EXPECT_FALSE(loaded.recording) << c.text;
        EXPECT_TRUE(loaded.error.starts_with(c.error)) << c.text << " gave " << loaded.error;
        EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    }
}

TEST(Recording, AFileThatCannotBeReadIsNamed) {
    GameFolder folder;
    const std::string missing = (folder.path() / "missing.txt").string();
    EXPECT_EQ(loadRecording(missing).error,
              "cannot read the recording " + missing + ": No such file or directory");
    EXPECT_EQ(loadRecording(folder.path().string()).error,
              "cannot read the recording " + folder.path().string() + ": it is a folder");
}

TEST(Recorder, WritesEachEventAtOnceAndItReadsBackExactly) {
    GameFolder folder;
    const std::string path = (folder.path() / "r.txt").string();
    std::string error;
    auto file = RecordingFile::create(path, error);
    ASSERT_TRUE(file) << error;
    auto fake = std::make_unique<FakePlatform>();
    FakePlatform& backend = *fake;
    RecordingPlatform recorder(std::move(fake), std::move(file));

    // Readings whose shortest text is long, or whose digits are easy to lose.
    const std::vector<double> readings = {0.1, 45296.123456789012, 86399.99999999999, 5e-324};
    backend.keys = {'s', 0, 72, 13};
    for (const double reading : readings) {
        backend.clock = reading;
        EXPECT_EQ(recorder.timeOfDay(), reading);
    }
    backend.idle(1.25);
    while (recorder.pollKeyByte()) {
    }

    // Read while the recorder still runs: nothing may wait in a buffer.
    const LoadedRecording loaded = loadRecording(path);
    ASSERT_TRUE(loaded.recording) << loaded.error;
    EXPECT_EQ(loaded.recording->readings, readings);
    ASSERT_EQ(loaded.recording->keys.size(), 4u);
    EXPECT_EQ(loaded.recording->keys[1].byte, 0);
    EXPECT_EQ(loaded.recording->keys[3].byte, 13);
    EXPECT_EQ(loaded.recording->keys[3].moment, 1.25) << "seconds since the recording began";

    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\nkey 1.250 115  # s\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nkey 1.250 13  # Enter\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntime 0.000 0.1\n"), std::string::npos) << text;
}

TEST(Recorder, AFileThatCannotBeCreatedIsNamed) {
    GameFolder folder;
    std::string error;
    EXPECT_FALSE(RecordingFile::create(folder.path().string(), error));
    EXPECT_EQ(error, "cannot write the recording " + folder.path().string() + ": Is a directory");
}

TEST(Recorder, AFullDiskIsToldOnceAndThePlayGoesOn) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    testing::internal::CaptureStderr();
    std::string error;
    auto file = RecordingFile::create("/dev/full", error);
    ASSERT_TRUE(file) << error;
    auto fake = std::make_unique<FakePlatform>();
    fake->keys = {'a', 'b'};
    RecordingPlatform recorder(std::move(fake), std::move(file));
    EXPECT_EQ(recorder.pollKeyByte(), 'a');
    EXPECT_EQ(recorder.timeOfDay(), 50000);
    EXPECT_EQ(recorder.pollKeyByte(), 'b');
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "contraband: the recording /dev/full is incomplete: No space left on device\n");
}

}  // namespace
}  // namespace contraband::test
