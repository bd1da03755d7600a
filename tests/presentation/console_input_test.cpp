#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "presentation/program_end.h"

namespace contraband::test {
namespace {

using namespace std::string_literals;

TEST(ConsoleInput, NumbersAreEchoedAndTheLineEnds) {
    const struct {
        std::string keys;
        std::string row;  // trailing blanks do not show
        float value;
    } cases[] = {{"\r", "Qty?", 0},
                 {"  7  \r", "Qty?   7", 7},
                 {"-5\r", "Qty? -5", -5},
                 {".5\r", "Qty? .5", 0.5f},
                 {"1e3\r", "Qty? 1e3", 1000}};
    for (const auto& c : cases) {
        ConsoleRig rig(c.keys);
        rig.console.printText("Qty? ", false);
        EXPECT_EQ(rig.console.inputNumber(), c.value) << c.keys;
        EXPECT_EQ(rig.row(1), c.row);
        EXPECT_EQ(rig.cursor(), std::pair(2, 1));
    }
}

TEST(ConsoleInput, ABadLineIsAnsweredAndReadAgainWithoutThePrompt) {
    ConsoleRig rig("12abc\r3,4\r42\r");
    rig.console.printText("How many? ", false);
    EXPECT_EQ(rig.console.inputNumber(), 42);
    EXPECT_EQ(rig.row(1), "How many? 12abc");
    EXPECT_EQ(rig.row(2), "Redo from start");
    EXPECT_EQ(rig.row(3), "3,4");
    EXPECT_EQ(rig.row(4), "Redo from start");
    EXPECT_EQ(rig.row(5), "42");
    EXPECT_EQ(rig.cursor(), std::pair(6, 1));
}

TEST(ConsoleInput, ANumberBeyondSinglePrecisionOverflows) {
    ConsoleRig rig("1e39\r2\r");
    EXPECT_EQ(rig.console.inputNumber(), 2);
    EXPECT_EQ(rig.row(2), "Overflow");
    EXPECT_EQ(rig.row(3), "Redo from start");
    EXPECT_EQ(rig.row(4), "2");
}

TEST(ConsoleInput, TextItems) {
    const struct {
        std::string keys;
        std::string text;
    } cases[] = {{"smith\r", "smith"},
                 {"  smith  \r", "smith"},
                 {"\"Smith, John\"\r", "Smith, John"},
                 {"Smith, John\rSmith\r", "Smith"}};
    for (const auto& c : cases) {
        ConsoleRig rig(c.keys);
        EXPECT_EQ(rig.console.inputText(), c.text) << c.keys;
    }
    ConsoleRig rig("Smith, John\rSmith\r");
    rig.console.inputText();
    EXPECT_EQ(rig.row(2), "Redo from start");
}

TEST(ConsoleInput, BackspaceRemovesAndBlanksAcrossAWrappedRow) {
    // The prompt fills 38 columns; "abc" wraps after "ab".
    ConsoleRig rig("abc\b\b\bxy\r");
    rig.console.printText(std::string(38, 'p'), false);
    EXPECT_EQ(rig.console.inputText(), "xy");
    EXPECT_EQ(rig.row(1), std::string(38, 'p') + "xy");
    EXPECT_EQ(rig.row(2), "");
}

TEST(ConsoleInput, BackspaceOnAnEmptyLineAndKeysWithoutACharacterAreIgnored) {
    ConsoleRig rig("\b\b\0Ka\tb\x1b\xe9\r"s);
    rig.console.printText("> ", false);
    EXPECT_EQ(rig.console.inputText(), "ab");
    EXPECT_EQ(rig.row(1), "> ab");
}

TEST(ConsoleInput, TheLineHoldsAtMost255CharactersAndRingsTheBell) {
    ConsoleRig rig(std::string(255, '9') + "12\r");
    EXPECT_EQ(rig.console.inputText(), std::string(255, '9'));
    EXPECT_EQ(rig.platform.tones().size(), 2u);
}

TEST(ConsoleInput, TheCursorCellIsInvertedOnlyWhileWaiting) {
    ConsoleRig rig("ab");  // no Enter: the script ends while the line waits
    rig.display.pixels.fill(0);
    rig.console.locate(4, 10);
    // Seen through the platform: the frames shown while waiting.
    struct Watch final : Platform {
        explicit Watch(Platform& inner) : inner(inner) {}
        void present(const Frame& frame) override {
            cursorLit = frame.pixels[(3 * 8) * kScreenWidth + 11 * 8] == 15;
        }
        std::optional<std::uint8_t> pollKeyByte() override { return inner.pollKeyByte(); }
        bool keysExhausted() const override { return inner.keysExhausted() && waited++ > 0; }
        void discardPendingKeys() override {}
        void startTone(double, double) override {}
        double toneSecondsLeft() override { return 0; }
        double timeOfDay() override { return 0; }
        double monotonicSeconds() override { return 0; }
        void idle(double) override {}
        Platform& inner;
        bool cursorLit = false;
        mutable int waited = 0;
    } watch(rig.platform);
    Console console(rig.display, watch);
    console.locate(4, 10);
    EXPECT_THROW(console.inputText(), ProgramEnd);
    EXPECT_TRUE(watch.cursorLit);  // the cell after "ab", all in the text colour
    EXPECT_EQ(rig.row(4), std::string(9, ' ') + "ab");  // and put back afterwards
}

}  // namespace
}  // namespace contraband::test
