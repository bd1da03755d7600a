/*
 * Reads scripted keys through the three ways of taking one, readKey, pollKey and waitKey, and ends
 * the program through stopWithError. An arrow key is two bytes, a zero and a code, and the ways
 * differ in how they hand it over. The headless platform counts virtual seconds, which shows
 * whether a call waited. Once the script is used up, asking for a key throws ProgramEnd.
 */
#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "presentation/program_end.h"

namespace contraband::test {
namespace {

using namespace std::string_literals;

// The zero byte comes as a string of length one, and the code must be fetched by a second call.
TEST(ConsoleKeys, ReadKeyGivesSingleCharactersAndAnArrowAsTwoKeys) {
    ConsoleRig rig("a\0H"s);
    EXPECT_EQ(rig.console.keyboard.readKey({}), "a");
    EXPECT_EQ(rig.console.keyboard.readKey({}), "\0"s);
    EXPECT_EQ(rig.console.keyboard.readKey({}), "H");
}

TEST(ConsoleKeys, PollKeyReturnsAtOnceAndKeepsAnArrowWhole) {
    ConsoleRig rig("\0Kq"s);
    EXPECT_EQ(rig.console.keyboard.pollKey(), "\0K"s);
    EXPECT_EQ(rig.console.keyboard.pollKey(), "q");
    // No virtual time has passed, so neither call waited.
    EXPECT_EQ(rig.platform.virtualSeconds(), 0);
}

TEST(ConsoleKeys, WaitKeyTakesAQueuedKeyAtOnce) {
    ConsoleRig rig("\0Pz"s);
    rig.console.keyboard.waitKey();
    EXPECT_EQ(rig.platform.virtualSeconds(), 0);
    EXPECT_EQ(rig.console.keyboard.readKey({}), "z");  // the whole arrow key was thrown away
}

// An empty script is a normal end with status 0, not an error. Without the throw, a wait for a key
// could go on forever.
TEST(ConsoleKeys, WaitingWithNoKeyLeftEndsTheScriptedRun) {
    ConsoleRig rig;
    try {
        rig.console.keyboard.readKey({});
        FAIL() << "readKey returned without a key";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.ending.kind, Ending::Kind::KeysExhausted);
        EXPECT_EQ(end.ending.status, 0);
    }
    EXPECT_THROW(rig.console.keyboard.waitKey(), ProgramEnd);
    // Polling throws as well, so a loop that only polls ends too.
    EXPECT_THROW(rig.console.keyboard.pollKey(), ProgramEnd);
}

// The short message goes to the screen and into the ending, the detailed one to stderr. The screen
// text starts on the row below the cursor.
TEST(ConsoleError, StopWithErrorReportsAndEndsWithAFailure) {
    ConsoleRig rig("x");
    rig.console.text.locate(3, 1);
    testing::internal::CaptureStderr();
    try {
        stopWithError(rig.console, "File not found", "cannot read main.000: it is a folder");
        FAIL() << "stopWithError returned";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.ending.kind, Ending::Kind::Error);
        EXPECT_EQ(end.ending.status, 1);
        EXPECT_EQ(end.ending.error, "File not found");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "contraband: cannot read main.000: it is a folder\n");
    EXPECT_EQ(rig.row(4), paddedRow("File not found"));
    EXPECT_EQ(rig.row(5), paddedRow("Hit any key to return to system"));
    EXPECT_EQ(rig.cursor(), std::pair(6, 1));
    EXPECT_TRUE(rig.platform.keysExhausted());  // the key was taken
}

// Without a detail, stderr gets the short message. The missing key does not keep the call from
// ending the program.
TEST(ConsoleError, StopWithErrorDoesNotWaitWhenTheScriptIsUsedUp) {
    ConsoleRig rig;
    testing::internal::CaptureStderr();
    EXPECT_THROW(stopWithError(rig.console, "File not found"), ProgramEnd);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "contraband: File not found\n");
}

}  // namespace
}  // namespace contraband::test
