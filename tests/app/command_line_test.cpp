// The command line as a player meets it: help, version, mistakes, no display.

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace contraband::test {
namespace {

TEST(CommandLine, HelpAndVersionAnswerOnStdout) {
    GameFolder folder;
    for (const char* option : {"--help", "-h"}) {
        const ProgramRun run = runProgram(folder, option);
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_NE(run.stdoutText.find("--window-scale"), std::string::npos) << option;
        EXPECT_EQ(run.stderrText, "") << option;
    }
    const ProgramRun version = runProgram(folder, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.stdoutText, std::string("contraband ") + CONTRABAND_VERSION + "\n");
}

TEST(CommandLine, AnUnknownOptionIsRefusedWithAHint) {
    GameFolder folder;
    const ProgramRun run = runProgram(folder, "--bogus");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.stdoutText, "");
    EXPECT_EQ(run.stderrText,
              "contraband: unknown option --bogus\nTry 'contraband --help' for the options.\n");
}

// With nothing to show the window on, the game says so in one line and ends at
// once instead of waiting unseen; `timeout` turns a hang into a failure.
TEST(CommandLine, NoDisplayEndsAtOnceNamingHeadless) {
    GameFolder folder;
    const ProgramRun run =
        runProgram(folder, "", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.stdoutText, "");
    ASSERT_FALSE(run.stderrText.empty());
    EXPECT_EQ(run.stderrText.find('\n'), run.stderrText.size() - 1) << run.stderrText;
    EXPECT_NE(run.stderrText.find("no display"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << run.stderrText;
}

}  // namespace
}  // namespace contraband::test
