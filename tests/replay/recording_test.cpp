// The recording file: what it accepts, what it refuses, and that what the
// recorder writes reads back exactly.

#include "replay/recording.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "fake_platform.h"
#include "replay/recording_platform.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "contraband-recording 1\n";

// Returns the entries directly in the folder, dot files included, without going down into
// subfolders. They are sorted because a directory iterator promises no order, and callers compare
// two listings with ==.
std::vector<fs::path> folderListing(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Recording, ReadsEventsAndSkipsCommentsAndBlankLines) {
    // One text gathers the loose forms the parser must take: blank and comment lines before the
    // header, a carriage return before the newline, leading spaces, a tab before a comment, and
    // moments with and without decimals.
    const LoadedRecording loaded =
        parseRecording("\n# made by hand\n" + kHeader +
                           "key 0.5 115  # s\r\n\n  time 0.75 45296.25\t# noon-ish\n"
                           "key 1 35 # # is a key too\nkey 2.000 0\nkey 2.000 72\ntime 3 -1e-3\n",
                       "r.txt");
    ASSERT_TRUE(loaded.recording) << loaded.error;
    const Recording& r = *loaded.recording;
    // Keys and readings go into two separate lists, each in file order. How the two kinds were
    // interleaved in the text is not kept there.
    ASSERT_EQ(r.keys.size(), 4u);
    EXPECT_EQ(r.keys[0].moment, 0.5);
    EXPECT_EQ(r.keys[0].byte, 's');
    // Byte 35 is '#'. Since keys are written as numbers, that key cannot be taken for the start of
    // a comment, and the second '#' on its line is just comment text.
    EXPECT_EQ(r.keys[1].byte, '#');
    EXPECT_EQ(r.keys[2].byte, 0);
    // The last two keys share the moment 2.000: equal moments are accepted, and the file's order
    // decides which comes first.
    EXPECT_EQ(r.keys[3].moment, 2);
    // Just the values are compared, not the moments 0.75 and 3 they were written with. A reading
    // may be negative and may use an exponent.
    EXPECT_EQ(r.readings, (std::vector<double>{45296.25, -1e-3}));
}

// The dealer file rides in the recording byte for byte, whatever it holds, and
// a recording of the first version carries none.
TEST(Recording, CarriesTheDealerFileItBeganWithByteForByte) {
    // The length 16 has to be given: built from the literal alone, the string would end at the \0
    // after 12 bytes. The quote, '#' and backslash are characters the recording's own syntax uses,
    // so each must survive being written inside a quoted field.
    const std::string odd = std::string("BOB  \"#\\ \t\x01\xff\0end", 16);
    const struct {
        std::string why;
        std::optional<std::string> dealerFile;
    } cases[] = {
        {"none", std::nullopt},
        {"empty", ""},
        {"two records", "BOB       a1\r\nANN       b2\r\n"},
        {"no line end at the end", "BOB\r\nANN"},
        {"every kind of byte", odd + "\n\n" + odd},
    };
    for (const auto& c : cases) {
        Recording recording;
        recording.dealerFile = c.dealerFile;
        // A key line follows the dealers line, so that a dealer file ending in a line end, or in
        // none, is seen to leave the next line intact.
        recording.keys = {{0.5, 's'}};
        const std::string text = recordingText(recording);
        const LoadedRecording loaded = parseRecording(text, "r");
        ASSERT_TRUE(loaded.recording) << c.why << ": " << loaded.error << "\n" << text;
        // The written version is 2 even in the "none" case, so the version alone does not say that
        // a dealer file is present.
        EXPECT_EQ(loaded.recording->version, 2) << c.why;
        // Comparing the optionals keeps "none" and "empty" apart: std::nullopt does not equal an
        // optional holding an empty string.
        EXPECT_EQ(loaded.recording->dealerFile, c.dealerFile) << c.why << "\n" << text;
        EXPECT_EQ(loaded.recording->keys.size(), 1u) << c.why << ": a line ran into the next";
    }
    const LoadedRecording old = parseRecording(kHeader + "key 0 120\n", "old");
    ASSERT_TRUE(old.recording);
    EXPECT_FALSE(old.recording->carriesDealerFile());
}

TEST(Recording, IsKnownByItsFirstLine) {
    EXPECT_FALSE(looksLikeRecording("")) << "an empty file may be anything's";
    EXPECT_FALSE(looksLikeRecording("\n  \n"));
    // Blank and comment lines before the header are passed over, so the "first line" is the first
    // one with content.
    EXPECT_TRUE(looksLikeRecording("# mine\n\ncontraband-recording 2\nkey 0 1\n"));
    EXPECT_TRUE(looksLikeRecording(kHeader));
    EXPECT_FALSE(looksLikeRecording("BOB       abcdef 100\r\n"));
    // A header further down does not count once an event line has come before it.
    EXPECT_FALSE(looksLikeRecording("key 0 1\ncontraband-recording 2\n"));
    // The string is built by count because a literal of NUL bytes would convert to an empty string
    // and repeat the first case.
    EXPECT_FALSE(looksLikeRecording(std::string(10, '\0')));
}

TEST(Recording, AMomentFarOffIsWrittenBackWhole) {
    // With three decimals, as other moments are written, this one needs 66 digits before the
    // point. A line cut to a fixed length would read back as a far smaller number.
    const std::string line = recordingKeyLine(7.7e65, 121);
    const LoadedRecording loaded = parseRecording(kHeader + line, "far.txt");
    ASSERT_TRUE(loaded.recording) << line;
    ASSERT_EQ(loaded.recording->keys.size(), 1u);
    // The ratio is checked because an absolute tolerance means nothing here: neighbouring doubles
    // near 7.7e65 lie about 1e50 apart.
    EXPECT_NEAR(loaded.recording->keys[0].moment / 7.7e65, 1.0, 1e-12);
}

TEST(Recording, AMalformedLineIsNamedWithItsNumber) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "r.txt: not a recording"},
        {"key 0 1\n", "r.txt:1: not a recording"},
        {"contraband-recording 3\n", "r.txt:1: a recording of version 3, which this game"},
        {"contraband-recording x\n", "r.txt:1: not a recording"},
        {kHeader + "dealers \"BOB\"\n", "r.txt:2: a version 1 recording carries no dealer"},
        {"contraband-recording 2\ndealers BOB\n", "r.txt:2: expected \"dealers\" and a quoted"},
        {"contraband-recording 2\ndealers \"a\"b\"\n", "r.txt:2: expected \"dealers\""},
        {"contraband-recording 2\ndealers \"\\x4\"\n", "r.txt:2: expected \"dealers\""},
        {"contraband-recording 2\ndealers \"\\q\"\n", "r.txt:2: expected \"dealers\""},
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
        // The message must stay on one line, even though the text it complains about ends in a
        // newline.
        EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    }
}

TEST(Recording, AFileThatCannotBeReadIsNamed) {
    GameFolder folder;
    const std::string missing = (folder.path() / "missing.txt").string();
    EXPECT_EQ(loadRecording(missing).error,
              "cannot read the recording " + missing + ": No such file or directory");
    // A folder needs its own message, because on POSIX systems opening one for reading can succeed
    // and leave no error at that point to report.
    EXPECT_EQ(loadRecording(folder.path().string()).error,
              "cannot read the recording " + folder.path().string() + ": it is a folder");
}

TEST(Recorder, WritesEachEventAtOnceAndItReadsBackExactly) {
    GameFolder folder;
    const std::string path = (folder.path() / "r.txt").string();
    RecordingFile::Created created =
        RecordingFile::create(path, recordingPreamble("BOB\r\n"), folder.path());
    ASSERT_TRUE(created.file) << created.error;
    auto fake = std::make_unique<FakePlatform>();
    // The reference is taken before the pointer moves into the recorder. Moving a unique_ptr
    // leaves the object where it is, so the test can go on steering the fake for as long as the
    // recorder lives.
    FakePlatform& backend = *fake;
    RecordingPlatform recorder(std::move(fake), std::move(created.file));

    // Readings whose shortest text is long, or whose digits are easy to lose.
    const std::vector<double> readings = {0.1, 45296.123456789012, 86399.99999999999, 5e-324};
    backend.keys = {'s', 0, 72, 13};
    // The readings are taken before the clock moves, so their lines carry the moment 0.000, while
    // the keys polled after the idle carry 1.250.
    for (const double reading : readings) {
        backend.clock = reading;
        EXPECT_EQ(recorder.timeOfDay(), reading);
    }
    backend.idle(1.25);
    // The loop tests whether the optional holds a value, not the byte itself, so the 0 in the
    // queue does not end it early.
    while (recorder.pollKeyByte()) {
    }

    // Read while the recorder still runs: nothing may wait in a buffer.
    const LoadedRecording loaded = loadRecording(path);
    ASSERT_TRUE(loaded.recording) << loaded.error;
    EXPECT_EQ(loaded.recording->dealerFile, "BOB\r\n");
    // The doubles must be equal, not close: 86399.99999999999 must not become 86400, nor 5e-324,
    // the smallest positive double, become 0.
    EXPECT_EQ(loaded.recording->readings, readings);
    ASSERT_EQ(loaded.recording->keys.size(), 4u);
    EXPECT_EQ(loaded.recording->keys[1].byte, 0);
    EXPECT_EQ(loaded.recording->keys[3].byte, 13);
    EXPECT_EQ(loaded.recording->keys[3].moment, 1.25) << "seconds since the recording began";

    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The newlines at both ends of the pattern make it match a whole line, with the key's readable
    // name as a trailing comment.
    EXPECT_NE(text.find("\nkey 1.250 115  # s\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nkey 1.250 13  # Enter\n"), std::string::npos) << text;
    // The two numbers are formatted differently: the moment gets three decimals, the reading just
    // the digits it needs to read back the same.
    EXPECT_NE(text.find("\ntime 0.000 0.1\n"), std::string::npos) << text;
}

// Whatever stands at the name is recorded over only when it is a recording:
// `--record dealers.dat` must never cost the dealers.
TEST(Recorder, NeverWritesOverWhatIsNotARecordingNorThroughALink) {
    const std::string dealers = "BOB       ...\r\n";
    const struct {
        std::string why;
        std::function<void(const fs::path&)> make;  // puts something at the name
        std::string error;                          // "": recorded over
    } cases[] = {
        {"nothing there", [](const fs::path&) {}, ""},
        {"an empty file", [](const fs::path& p) { std::ofstream{p}; },
         "it is empty, not a recording"},
        {"a recording", [](const fs::path& p) { std::ofstream{p} << "# old\n"
                                                                 << kHeader; }, ""},
        {"a dealer file", [&](const fs::path& p) { std::ofstream{p} << dealers; },
         "it is not a recording"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
        {"a link to a recording",
         [](const fs::path& p) {
             // The link's target is a genuine recording that could be recorded over under its own
             // name, so the refusal can come from nothing but the link. The link holds a bare file
             // name, which resolves within its own folder.
             std::ofstream{p.string() + ".old"} << kHeader;
             fs::create_symlink(p.filename().string() + ".old", p);
         },
         "it is a link"},
        {"a pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GameFolder folder;
        const fs::path path = folder.path() / "game.rec";
        c.make(path);
        const std::vector<fs::path> before = folderListing(folder.path());
        // The check follows links, so for the link case these are the target's bytes, and a write
        // through the link would show. Pipes and folders yield "" without being opened; opening a
        // pipe that has no writer would block the test.
        const std::string bytesBefore = fs::is_regular_file(path) ? fileBytes(path) : "";
        RecordingFile::Created created =
            RecordingFile::create(path.string(), recordingPreamble({}), folder.path());
        if (c.error.empty()) {
            ASSERT_TRUE(created.file) << created.error;
            created.file->writeLine(recordingKeyLine(0.5, 'x'));
            const LoadedRecording loaded = loadRecording(path.string());
            ASSERT_TRUE(loaded.recording) << loaded.error;
            EXPECT_EQ(loaded.recording->keys.size(), 1u);
            EXPECT_EQ(loaded.recording->dealerFile, std::nullopt);
            EXPECT_EQ(fs::status(path).type(), fs::file_type::regular);
        } else {
            EXPECT_FALSE(created.file);
            // The flag tells a refusal by rule from a failure of the file system, for which it
            // stays false.
            EXPECT_TRUE(created.refused);
            EXPECT_EQ(created.error, "will not record over " + path.string() + ": " + c.error);
            EXPECT_EQ(fs::is_regular_file(path) ? fileBytes(path) : "", bytesBefore);
        }
        // The file is closed before the folder is listed, so the listing shows what remains once a
        // recording has ended.
        created.file.reset();
        std::vector<fs::path> expected = before;
        // The path is added just where nothing stood before; a recording that was replaced is
        // already in the list and would otherwise be counted twice.
        if (c.error.empty() && !std::count(before.begin(), before.end(), path))
            expected.push_back(path);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folderListing(folder.path()), expected)
            << "a scratch file was left, or something else went";
    }
}

// The game's own names are refused whatever they hold, even nothing, however
// the path names them: an empty dealers.dat is what the launcher makes.
TEST(Recorder, NeverRecordsOverAFileOfTheGameWhateverItHolds) {
    GameFolder folder;
    folder.write("dealers.dat.lock", "");
    // With this file gone, the loop covers names that are refused although nothing stands there,
    // beside those that exist.
    folder.remove("settings.txt");
    fs::create_directories(folder.path() / "screenshots");
    const fs::path elsewhere = folder.runFolder() / "elsewhere";
    fs::create_directories(elsewhere);
    // This gives the game's folder a second path through a link, so comparing path texts would not
    // be enough to recognise it.
    fs::create_directory_symlink(folder.path(), elsewhere / "game");
    const fs::path inside = folder.path() / "inside";
    fs::create_directories(inside);
    const InGameFolder there(folder);
    // From inside this subfolder, "../" is the game's folder, which lets the names below reach it
    // by relative paths.
    fs::current_path(inside);
    for (const std::string_view name :
         {"dealers.dat", "../dealers.dat", "./../dealers.dat/",
          "../../run/elsewhere/game/dealers.dat", "../dealers.dat.lock", "../temp.dat",
          "../settings.txt", "../settings.txt.new", "../keyboxes.txt", "../descriptions.txt",
          "../misc.000", "../miami.plt", "../new.000", "../.misc.000.4242", "../screenshots",
          "../screenshots/bug.rec", "../DEALERS.DAT"}) {
        // The bare name becomes an absolute path, since a relative one would point into "inside";
        // the other names are used as they stand.
        const fs::path path = name == "dealers.dat" ? folder.path() / name : fs::path(name);
        const std::vector<fs::path> before = folderListing(folder.path());
        const RecordingFile::Created created =
            RecordingFile::create(path.string(), recordingPreamble({}), folder.path());
        EXPECT_FALSE(created.file) << name;
        EXPECT_TRUE(created.refused) << name;
        EXPECT_EQ(created.error,
                  "will not record over " + path.string() + ": it is one of the game's own files");
        // For a name that did not exist, an unchanged listing shows that the refused attempt
        // created nothing.
        EXPECT_EQ(folderListing(folder.path()), before) << name;
        // The folder listing does not look into subfolders, so a file left by
        // "../screenshots/bug.rec" has to be looked for here.
        EXPECT_TRUE(fs::is_empty(folder.path() / "screenshots")) << name;
    }
    // Names the game does not keep, in its folder or beside it, are the player's.
    for (const std::string_view name :
         {"../bug.rec", "../dealers.dat.rec", "../../run/dealers.dat"}) {
        const RecordingFile::Created created =
            RecordingFile::create(std::string(name), recordingPreamble({}), folder.path());
        EXPECT_TRUE(created.file) << name << ": " << created.error;
    }
}

// A recording stops short of what a replay reads: what was recorded replays.
TEST(Recorder, NeverGrowsPastWhatAReplayReads) {
    GameFolder folder;
    const std::string path = (folder.path() / "r.rec").string();
    const std::string preamble = recordingPreamble("");
    const std::string key = recordingKeyLine(0.5, 'x');
    // Room for the preamble, two key lines with the newline that writeLine adds to each, and one
    // byte more. The third line does not fit and must be left out whole, not cut after that byte.
    const std::size_t most = preamble.size() + 2 * (key.size() + 1) + 1;
    testing::internal::CaptureStderr();
    RecordingFile::Created created = RecordingFile::create(path, preamble, folder.path(), most);
    ASSERT_TRUE(created.file) << created.error;
    for (int i = 0; i < 4; ++i) created.file->writeLine(key);
    EXPECT_FALSE(created.file->whole());
    // Two of the four writes find no room, yet the text must match exactly, so the warning comes
    // once.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "contraband: the recording " + path +
                  " is incomplete: it holds all a replay reads (" + std::to_string(most) +
                  " bytes)\n");
    EXPECT_LE(fs::file_size(path), most);
    const LoadedRecording loaded = loadRecording(path);
    ASSERT_TRUE(loaded.recording) << loaded.error;
    EXPECT_EQ(loaded.recording->keys.size(), 2u);
}

TEST(Recorder, AFolderThatCannotBeWrittenIsNamedAndNotARefusal) {
    GameFolder folder;
    const std::string path = (folder.path() / "no such folder" / "r.rec").string();
    const RecordingFile::Created created =
        RecordingFile::create(path, recordingPreamble({}), folder.path());
    EXPECT_FALSE(created.file);
    // The caller can tell this from a refusal: the name was acceptable, but the file could not be
    // made.
    EXPECT_FALSE(created.refused);
    EXPECT_EQ(created.error, "cannot write the recording " + path + ": No such file or directory");
}

// A recording that stops fitting on the disk: a file size limit makes every
// write past the preamble fail as a full disk would.
TEST(Recorder, AWriteThatFailsIsToldOnceAndThePlayGoesOn) {
    GameFolder folder;
    const std::string path = (folder.path() / "r.rec").string();
    const std::string preamble = recordingPreamble("");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit also raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the recorder can handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit is left as it was, so the soft one can be raised again afterwards without
    // special rights.
    rlimit small = old;
    // The limit lets the preamble through and leaves 20 bytes. A line like "key 0.000 97  # a"
    // takes 18 with its newline, so a second line of such length runs past the end.
    small.rlim_cur = preamble.size() + 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStderr();
    RecordingFile::Created created = RecordingFile::create(path, preamble, folder.path());
    ASSERT_TRUE(created.file) << created.error;
    // The reference outlives the move of created.file into the recorder, which then owns the same
    // object, so whole() can be asked later.
    const RecordingFile& file = *created.file;
    auto fake = std::make_unique<FakePlatform>();
    fake->keys = {'a', 'b'};
    RecordingPlatform recorder(std::move(fake), std::move(created.file));
    EXPECT_TRUE(file.whole());
    // The calls made through the recorder must return the fake's keys and clock reading as before,
    // whether or not their lines reached the file.
    EXPECT_EQ(recorder.pollKeyByte(), 'a');
    EXPECT_EQ(recorder.timeOfDay(), 50000);
    EXPECT_EQ(recorder.pollKeyByte(), 'b');
    const std::string told = testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The old handler comes back after the limit is raised, so later writes in this process do not
    // meet the small limit with the signal active.
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(file.whole());
    EXPECT_EQ(told, "contraband: the recording " + path + " is incomplete: File too large\n");
}

}  // namespace
}  // namespace contraband::test
