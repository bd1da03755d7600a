// The scripted headless run as a caller sees it: exit reasons, statuses and the dump.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/scenario.h"

namespace contraband {
namespace {

// Running out of keys is a normal end with status 0 and a null error, so a caller tells it from
// other ends by the exit reason.
TEST(HeadlessRun, UsedUpScriptEndsTheRunWithADumpOfTheMainMenu) {
    test::GameFolder folder;
    const test::RunResult run = test::runScript(folder, "xx", 3600);  // two title keys
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.exit(), "keys-exhausted");
    EXPECT_TRUE(run.dump["error"].isNull());
    EXPECT_EQ(run.dump["mode"].string(), "graphics320");
    EXPECT_EQ(run.state()["pictureName"].string(), "main");
    // One byte for each of 320 x 200 pixels, and three for each of 256 palette colours.
    EXPECT_EQ(run.pixels.size(), 64000u);
    EXPECT_EQ(run.palette.size(), 768u);
    EXPECT_TRUE(std::filesystem::exists(folder.runFolder() / "dump.png"));
    // The fade and the pause of the title take virtual time, not real time.
    EXPECT_GT(run.dump["virtualMs"].number(), 900);
}

// With an empty script the run still ends on the missing file and not on used-up keys, so the
// picture is needed before the first key. The dump is written all the same: it carries the general
// message, and stderr names the file.
TEST(HeadlessRun, MissingPictureIsAnErrorNamedOnStderr) {
    test::GameFolder folder;
    folder.remove("misc.000");
    const test::RunResult run = test::runScript(folder, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.exit(), "error");
    EXPECT_EQ(run.dump["error"].string(), "File not found");
    EXPECT_NE(run.stderrText.find("misc.000"), std::string::npos) << run.stderrText;
}

// Both runs share one folder, so a script that changed its files could make the second run differ
// for a reason other than timing or chance.
TEST(HeadlessRun, SameScriptAndClockGiveTheSameRun) {
    test::GameFolder folder;
    const test::RunResult first = test::runScript(folder, "xxb\\e", 50000.25);
    const test::RunResult second = test::runScript(folder, "xxb\\e", 50000.25);
    EXPECT_EQ(first.pixels, second.pixels);
    EXPECT_EQ(first.screen(), second.screen());
    EXPECT_EQ(first.dump["virtualMs"].number(), second.dump["virtualMs"].number());
    // Two empty logs would be equal too, so this makes the next comparison mean something.
    EXPECT_FALSE(first.frameLog.empty());
    EXPECT_EQ(first.frameLog, second.frameLog);
}

TEST(HeadlessRun, WrongCommandLineIsRefusedWithUsage) {
    // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only after
    // WIFEXITED holds.
    const int status = std::system(CONTRABAND_EXE " --bogus 2>/dev/null");
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// A folder can exist and still not be readable as a script, so it is tried beside a name that is
// not there.
TEST(HeadlessRun, AnUnreadableKeyScriptIsAOneLineErrorWithStatus2) {
    test::GameFolder folder;
    const std::filesystem::path run = folder.runFolder();
    std::filesystem::create_directories(run / "a-folder");
    for (const char* script : {"a-folder", "missing"}) {
        // The shell moves to the run folder first, so the relative script name is found there and
        // the message repeats it as given. The stderr file lands in the same place and is
        // overwritten by the second case.
        const std::string command = "cd '" + run.string() +
                                    "' && " CONTRABAND_EXE " --headless --keys @" + script +
                                    " 2>stderr";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << script;
        EXPECT_EQ(WEXITSTATUS(status), 2) << script;
        std::ifstream in(run / "stderr");
        // The empty braces make the end iterator, so the whole file is read, newlines included,
        // for the count below.
        const std::string said{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(said.starts_with(std::string("contraband: cannot read the key script ") +
                                     script + ": "))
            << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

}  // namespace
}  // namespace contraband

namespace contraband {
namespace {

// The dump's files are put in place of what stands there: a link is replaced,
// never written through.
TEST(HeadlessRun, TheDumpNeverWritesThroughALink) {
    // The run folder must exist before the run, as the links are made in it. They all point at one
    // file, so a write through any of them would change its text.
    test::GameFolder folder;
    const std::filesystem::path run = folder.runFolder();
    std::filesystem::create_directories(run);
    folder.write("elsewhere", "not the game's");
    for (const char* file : {"dump.json", "dump.png", "dump.pixels", "dump.palette", "dump.frames"})
        std::filesystem::create_symlink(folder.path() / "elsewhere", run / file);
    const test::ProgramRun ran = test::runProgram(
        folder, "--headless --keys xx --dump " + test::shellQuote((run / "dump").string()));
    EXPECT_EQ(ran.status, 0) << ran.stderrText;
    EXPECT_EQ(folder.read("elsewhere"), "not the game's");
    EXPECT_FALSE(std::filesystem::is_symlink(run / "dump.json"));
    // A link that was merely removed would pass the check above; this one shows that a real dump
    // took its place.
    EXPECT_NE(test::fileBytes(run / "dump.json").find("\"exit\""), std::string::npos);
}

}  // namespace
}  // namespace contraband
