// What the console says to a player who listens: printed lines once, in order,
// prompts at their wait, typing echoed, F1 for the screen again.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "presentation/picture_descriptions.h"
#include "presentation/program_end.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

using namespace std::string_literals;

// Each line as said, "!" before those that cut short what was still being said.
struct HeardLines final : SpeechSink {
    void speak(std::string_view text, bool interrupt) override {
        lines.push_back((interrupt ? "!" : "") + std::string(text));
    }
    std::vector<std::string> lines;
};

struct SpeakingRig : ConsoleRig {
    explicit SpeakingRig(std::string_view keys = {}) : ConsoleRig(keys) {
        console.narrator.setSink(&heard);
    }
    std::vector<std::string>& lines() { return heard.lines; }
    HeardLines heard;
};

TEST(ConsoleSpeech, LinesAreSaidWhenTheyEndAndAPromptWhenItsWaitBegins) {
    SpeakingRig rig("x");
    rig.console.text.clearScreen();
    // Forty-two characters wrap onto a second row and are still one line.
    rig.console.text.printText("How many batch of 100 acids ya wanna buy? ", true);
    rig.console.text.printText("You have", false);
    rig.console.text.printNumber(100, false);
    rig.console.text.printText("$", true);
    rig.console.text.locate(5, 30);
    rig.console.text.printText("  $", false);
    rig.console.text.printNumber(-3, false);
    rig.console.text.locate(6, 1);  // leaving a line ends it
    rig.console.text.printText("", true);
    rig.console.text.printText("Press a key ", false);
    EXPECT_EQ(rig.lines(), (std::vector<std::string>{"!How many batch of 100 acids ya wanna buy?",
                                                     "You have 100 dollars", "-3 dollars"}));
    rig.console.keyboard.readKey({});
    EXPECT_EQ(rig.lines().back(), "Press a key");
    EXPECT_EQ(rig.lines().size(), 4u);
}

// Text set in a column, left unended and taken up again on the row below at
// the column it began in, is one line; anything else that moves the cursor ends it.
TEST(ConsoleSpeech, AColumnOfTextIsOneLine) {
    SpeakingRig rig("x");
    TextConsole& text = rig.console.text;
    text.clearScreen();
    text.locate(3, 23);
    text.printText("You have ", false);
    text.printNumber(20, false);
    text.locate(4, 23);
    text.printText("Moves left", true);
    text.locate(8, 5);
    text.printText("ended", true);
    text.locate(9, 5);
    text.printText("a row below", false);
    text.locate(10, 6);
    text.printText("another column", false);
    text.locate(12, 6);
    text.printText("a row further", false);
    text.locate(13, 1);
    text.printText("column 1", false);
    text.locate(14, 1);
    text.printText("again", false);
    rig.console.keyboard.readKey({});
    EXPECT_EQ(rig.lines(),
              (std::vector<std::string>{"!You have 20 Moves left", "ended", "a row below",
                                        "another column", "a row further", "column 1", "again"}));
}

TEST(ConsoleSpeech, OnlyANewScreenCutsShortWhatIsStillBeingSaid) {
    SpeakingRig rig("ab");
    rig.console.text.printText("first", true);
    rig.console.keyboard.readKey({});
    rig.console.text.setTextWindow(21, 24);
    rig.console.text.clearTextWindow();  // a dialog's rows, not a new screen
    rig.console.text.printText("second", true);
    rig.console.text.clearScreen();
    rig.console.text.printText("third", true);
    rig.console.text.printText("fourth", true);
    rig.console.keyboard.readKey({});
    EXPECT_EQ(rig.lines(), (std::vector<std::string>{"first", "second", "!third", "fourth"}));
}

TEST(ConsoleSpeech, TypingIsEchoedAndBackspaceSaysWhatItRemoved) {
    SpeakingRig rig("\bA b\b\b\r");
    rig.console.text.printText("Name -> ", false);
    EXPECT_EQ(rig.console.keyboard.inputText(), "A");
    EXPECT_EQ(rig.lines(),
              (std::vector<std::string>{"Name ->", "Type, then Enter.", "nothing to remove", "A",
                                        "space", "b", "removed b", "removed space"}));
}

constexpr DeclaredKey kItemKeys[] = {{"p", "Pot"}, {"\r", "Done"}};

TEST(ConsoleSpeech, EachWaitSaysItsKeysOnceOnAScreen) {
    SpeakingRig rig("ppxyzw");
    Keyboard& keyboard = rig.console.keyboard;
    rig.console.text.clearScreen();
    keyboard.readKey(kItemKeys);
    keyboard.readKey(kItemKeys);  // the same keys again: not said again
    keyboard.waitKey();
    keyboard.readKey(kItemKeys);  // other keys came between: still said already
    keyboard.waitKey();
    rig.console.text.clearScreen();
    keyboard.readKey(kItemKeys);  // a new screen
    EXPECT_EQ(rig.lines(),
              (std::vector<std::string>{"!p, Pot. Enter, Done.", "Any key to continue.",
                                        "!p, Pot. Enter, Done."}));
}

TEST(ConsoleSpeech, F1SaysTheScreenAndItsKeysAgainAndNeverReachesIt) {
    SpeakingRig rig("\x00\x3B"s + "p" + "\x00\x3B"s);
    rig.console.text.clearScreen();
    rig.console.text.printText("Which item?", true);
    rig.console.text.printText("Pick one ", false);
    EXPECT_EQ(rig.console.keyboard.readKey(kItemKeys), "p");
    const std::vector<std::string> once{"!Which item?", "Pick one", "p, Pot. Enter, Done."};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(rig.lines(), twice);
    // The script ends at the wait after a last F1, as after any last key.
    EXPECT_THROW(rig.console.keyboard.waitKey(), ProgramEnd);
    EXPECT_EQ(rig.lines().size(), 6u + 1 + 3);
    EXPECT_EQ(rig.lines().back(), "Any key to continue.");
}

TEST(ConsoleSpeech, OtherKeysWithoutACharacterCodeStillArriveWhole) {
    for (const bool speaking : {false, true}) {
        ConsoleRig rig("\x00\x48\x00\x3B"s + "z");
        HeardLines heard;
        if (speaking) rig.console.narrator.setSink(&heard);
        EXPECT_EQ(rig.console.keyboard.readKey({}), "\0"s);
        EXPECT_EQ(rig.console.keyboard.readKey({}), "\x48");
        EXPECT_EQ(rig.console.keyboard.pollKey(), "z") << "F1 is nobody's key, heard or not";
    }
}

// A picture's words on a row are said with what the game prints from that row.
TEST(ConsoleSpeech, PicturesAreDescribedAsANewScreenFromTheDescriptionsFile) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    folder.write(kDescriptionsFileName,
                 "mia: no\nmiami: Miami: the beach\nmain:\nmiami row 9: Pot\nmia row 11: no\n"
                 "miami row 30: no\n");
    SpeakingRig rig("x");
    TextConsole& text = rig.console.text;
    text.printText("before", true);
    rig.console.narrator.describe("miami");
    rig.console.narrator.describe("main");     // no words for it
    rig.console.narrator.describe("newyork");  // not in the file
    for (const int row : {9, 11}) {
        text.locate(row, 34);
        text.printText("$", false);
        text.printNumber(5, true);
    }
    text.locate(9, 1);
    text.printText("", true);  // nothing printed: nothing said
    text.clearScreen();
    text.locate(9, 34);
    text.printText("$ 6", true);  // the picture's words went with its screen
    EXPECT_EQ(rig.lines(),
              (std::vector<std::string>{"before", "!Miami: the beach", "Pot, 5 dollars.",
                                        "5 dollars", "!6 dollars"}));
}

// A descriptions file that cannot serve costs the descriptions, never the
// game, and is told once on stderr; to a player who does not listen, never.
TEST(ConsoleSpeech, ADescriptionsFileThatCannotServeIsToldOnce) {
    const struct {
        const char* why;
        std::function<void(const GameFolder&)> make;
        std::string told;
    } cases[] = {
        {"missing", [](const GameFolder& f) { f.remove(kDescriptionsFileName); },
         "No such file or directory"},
        {"a folder",
         [](const GameFolder& f) {
             f.remove(kDescriptionsFileName);
             std::filesystem::create_directory(f.path() / kDescriptionsFileName);
         },
         "it is a folder"},
        {"empty", [](const GameFolder& f) { f.write(kDescriptionsFileName, ""); },
         "it holds no descriptions"},
        {"no line of words",
         [](const GameFolder& f) { f.write(kDescriptionsFileName, "\x01\n\n"); },
         "it holds no descriptions"},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        InGameFolder inFolder(folder);
        c.make(folder);
        for (const bool listening : {false, true}) {
            SpeakingRig rig("x");
            if (!listening) rig.console.narrator.setSink(nullptr);
            testing::internal::CaptureStderr();
            for (const char* name : {"miami", "travel", "miami"})
                rig.console.narrator.describe(name);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      listening ? "contraband: descriptions.txt: " + c.told +
                                      "; the pictures are not described\n"
                                : "")
                << c.why;
            EXPECT_TRUE(rig.lines().empty()) << c.why;
        }
    }
}

}  // namespace
}  // namespace contraband::test
