/*
 * Types scripted lines into the console's number and text input and checks the value returned, the
 * echo on the screen and where the cursor ends. A prompt is printed first without a line end, so
 * the echo continues on its row. Lines that do not fit the request are answered on the screen and
 * the next scripted line is read within the same call, which is why some scripts hold several
 * Enters. The last test replaces the headless platform by one that hands out a key only after a
 * wait, to see the cursor drawn in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "console_fixture.h"
#include "presentation/program_end.h"

namespace contraband::test {
namespace {

using namespace std::string_literals;

// The echo keeps blanks as typed while the value ignores them, so "  7  " after "Qty? " shows
// three blanks before the 7. Enter alone reads as 0.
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
        rig.console.text.printText("Qty? ", false);
        EXPECT_EQ(rig.console.keyboard.inputNumber(), c.value) << c.keys;
        EXPECT_EQ(rig.row(1), paddedRow(c.row));
        EXPECT_EQ(rig.cursor(), std::pair(2, 1));
    }
}

// "12abc" has letters after its digits, and "3,4" is two values where one was asked for. Both are
// refused whole: no part of them reaches the result.
TEST(ConsoleInput, ABadLineIsAnsweredAndReadAgainWithoutThePrompt) {
    ConsoleRig rig("12abc\r3,4\r42\r");
    rig.console.text.printText("How many? ", false);
    EXPECT_EQ(rig.console.keyboard.inputNumber(), 42);
    // Each report stands after an empty row; the new reading starts right under it.
    EXPECT_EQ(rig.row(1), paddedRow("How many? 12abc"));
    EXPECT_EQ(rig.row(2), paddedRow(""));
    EXPECT_EQ(rig.row(3), paddedRow("Redo from start"));
    EXPECT_EQ(rig.row(4), paddedRow("3,4"));
    EXPECT_EQ(rig.row(5), paddedRow(""));
    EXPECT_EQ(rig.row(6), paddedRow("Redo from start"));
    EXPECT_EQ(rig.row(7), paddedRow("42"));
    EXPECT_EQ(rig.cursor(), std::pair(8, 1));
}

// Single precision ends near 3.4e38, so 1e39 is well formed but too large. It gets its own report
// on top of the usual one, and the reading starts over.
TEST(ConsoleInput, ANumberBeyondSinglePrecisionOverflows) {
    ConsoleRig rig("1e39\r2\r");
    EXPECT_EQ(rig.console.keyboard.inputNumber(), 2);
    EXPECT_EQ(rig.row(2), paddedRow(""));
    EXPECT_EQ(rig.row(3), paddedRow("Overflow"));
    EXPECT_EQ(rig.row(4), paddedRow("Redo from start"));
    EXPECT_EQ(rig.row(5), paddedRow("2"));
}

// Blanks around an item are dropped. A comma splits the line into two items, which is one too
// many, unless quotes hold it together; the quotes themselves are not returned.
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
        EXPECT_EQ(rig.console.keyboard.inputText(), c.text) << c.keys;
    }
    // Run again on its own to look at the screen: the typed line is row 1 and an empty row
    // follows, so the report is on row 3.
    ConsoleRig rig("Smith, John\rSmith\r");
    rig.console.keyboard.inputText();
    EXPECT_EQ(rig.row(3), paddedRow("Redo from start"));
}

TEST(ConsoleInput, BackspaceRemovesAndBlanksAcrossAWrappedRow) {
    // The prompt fills 38 columns, so "abc" wraps after "ab"; on row 24 the wrap scrolls.
    for (const int promptRow : {1, 24}) {
        // "ab" fills columns 39 and 40 and "c" goes to the next row, so the first Backspace must
        // go back up a row. "xy" then takes the places of "ab".
        ConsoleRig rig("abc\b\b\bxy\r");
        rig.console.text.locate(promptRow, 1);
        rig.console.text.printText(std::string(38, 'p'), false);
        EXPECT_EQ(rig.console.keyboard.inputText(), "xy");
        // The scroll on row 24 moved the prompt up to row 23, and taking the "c" back does not
        // undo that.
        const int lineRow = promptRow == 24 ? 23 : promptRow;
        EXPECT_EQ(rig.row(lineRow), paddedRow(std::string(38, 'p') + "xy")) << promptRow;
        EXPECT_EQ(rig.row(lineRow + 1), paddedRow("")) << promptRow;
        // The line fills its row to column 40, yet Enter moves down one row only.
        EXPECT_EQ(rig.cursor(), std::pair(lineRow + 1, 1));
    }
}

TEST(ConsoleInput, BackspaceOnAnEmptyLineAndKeysWithoutACharacterAreIgnored) {
    // The literal needs its s suffix, or it would end at the zero byte. Zero and K are one key:
    // dropping only the zero would put a K into the text. Tab, Escape and byte 0xe9 are passed
    // over too.
    ConsoleRig rig("\b\b\0Ka\tb\x1b\xe9\r"s);
    rig.console.text.printText("> ", false);
    EXPECT_EQ(rig.console.keyboard.inputText(), "ab");
    EXPECT_EQ(rig.row(1), paddedRow("> ab"));
}

TEST(ConsoleInput, TheLineHoldsAtMost255CharactersAndRingsTheBell) {
    ConsoleRig rig(std::string(255, '9') + "12\r");
    EXPECT_EQ(rig.console.keyboard.inputText(), std::string(255, '9'));
    // One tone for each of the two characters refused; Enter is still taken on a full line.
    EXPECT_EQ(rig.platform.tones().size(), 2u);
}

// Keys typed one at a time: each arrives only after the program has waited for it.
class SlowTyping final : public Platform {
  public:
    explicit SlowTyping(std::string keys) : keys_(std::move(keys)) {}

    void showStatus(std::string_view) override {}
    // Copies the pixels, since the frame only points at them and later drawing may change them.
    void present(const Frame& frame) override {
        frames.emplace_back(frame.pixels, frame.pixels + kScreenBytes);
    }
    // Gives one byte for each wait and then asks for another wait, so keys cannot be read in a
    // burst.
    std::optional<std::uint8_t> pollKeyByte() override {
        if (!waited_ || keys_.empty()) return std::nullopt;
        waited_ = false;
        const char key = keys_.front();
        keys_.erase(0, 1);
        return static_cast<std::uint8_t>(key);
    }
    bool keysExhausted() const override { return keys_.empty(); }
    bool closed() const override { return false; }
    void discardPendingKeys() override {}
    void startTone(double, double) override {}
    double toneSecondsLeft() override { return 0; }
    double timeOfDay() override { return 0; }
    double monotonicSeconds() override { return 0; }
    // Takes no time; it only releases the next key.
    void idle(double) override { waited_ = true; }

    std::vector<std::vector<std::uint8_t>> frames;

  private:
    std::string keys_;
    bool waited_ = false;
};

// The waits are for "a", "b" and Enter, hence three frames.
TEST(ConsoleInput, TheCursorCellIsInvertedOnlyWhileWaiting) {
    SlowTyping typing("ab\r");
    Display display;
    Console console(display, typing);
    console.text.setScreenMode(ScreenMode::Graphics320);
    console.text.setColor(12);
    console.text.locate(4, 10);
    EXPECT_EQ(console.keyboard.inputText(), "ab");

    // One frame shown while waiting for each key, the cursor one cell further each time.
    ASSERT_EQ(typing.frames.size(), 3u);
    for (std::size_t key = 0; key < 3; ++key) {
        // Column 10 starts at x = 9 * 8 = 72, the next cell at 80. Row 4 covers y = 24 to 31.
        const std::size_t cursorX = (9 + key) * 8;
        const std::vector<std::uint8_t>& frame = typing.frames[key];
        EXPECT_EQ(frame[3 * 8 * kScreenWidth + cursorX], 12) << key;  // top left of the cell
        EXPECT_EQ(frame[(4 * 8 - 1) * kScreenWidth + cursorX + 7], 12) << key;  // bottom right
    }
    // The glyphs drawn over the shown cursor are clean, and the last cursor is gone.
    ConsoleRig reader;
    // Borrows the rig's row reader for this display. It sees the text colour only, so 12 must be
    // set as well.
    reader.display.pixels = display.pixels;
    reader.display.textColour = 12;
    EXPECT_EQ(reader.row(4), paddedRow(std::string(9, ' ') + "ab"));
}

}  // namespace
}  // namespace contraband::test
