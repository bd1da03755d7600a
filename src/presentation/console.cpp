#include "presentation/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/system.h"
#include "presentation/font.h"
#include "presentation/line_parse.h"
#include "presentation/number_format.h"
#include "presentation/picture_descriptions.h"
#include "presentation/program_end.h"

namespace contraband {
namespace {

// The longest single sleep of a key wait. The backend wakes the wait when a
// key comes or the window closes, so it can be long: a player who thinks it
// over costs nothing.
constexpr double kKeyWaitSeconds = 3600;
// Timed waits that follow each other this closely keep to one schedule.
constexpr double kScheduleSlack = 0.1;
// Waits shorter than this are over; virtual clocks cannot step below it.
constexpr double kTimeEpsilon = 1e-9;
constexpr int kLineLimit = 255;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kTextAttribute = 7;
// F1, which no screen uses: the screen is said again.
constexpr std::uint8_t kRepeatScanCode = 0x3B;

std::size_t textCell(int row, int column) {
    return static_cast<std::size_t>(((row - 1) * kWideColumns + (column - 1)) * 2);
}

void blankTextRow(Display& display, int row) {
    for (int column = 1; column <= kWideColumns; ++column) {
        display.textScreen[textCell(row, column)] = kBlank;
        display.textScreen[textCell(row, column) + 1] = kTextAttribute;
    }
}

void fillPixelRows(Display& display, int firstTextRow, int lastTextRow, std::uint8_t colour) {
    const auto begin = display.pixels.begin() + (firstTextRow - 1) * 8 * kScreenWidth;
    const auto end = display.pixels.begin() + lastTextRow * 8 * kScreenWidth;
    std::fill(begin, end, colour);
}

// The cell a typed character would go to next, if it can be shown without scrolling.
std::optional<TextCell> inputCursorCell(const Display& display) {
    if (display.mode != ScreenMode::Graphics320) return std::nullopt;
    if (display.cursorColumn <= kGraphicsColumns)
        return TextCell{display.cursorRow, display.cursorColumn};
    if (display.cursorRow < display.textWindow.bottom && display.cursorRow < kTextRows)
        return TextCell{display.cursorRow + 1, 1};
    return std::nullopt;
}

// Each pixel of the cell exclusive-or the colour: done twice, the cell is as it was.
void invertCell(std::span<std::uint8_t, kScreenBytes> pixels, TextCell cell, int colour) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[std::size_t(((cell.row - 1) * 8 + y) * kScreenWidth + (cell.column - 1) * 8 +
                               x)] ^= static_cast<std::uint8_t>(colour);
}

// Shows the input cursor as the inverted cell for as long as it lives; the
// cell comes back as it was, also when the wait ends the program.
class InputCursor {
  public:
    explicit InputCursor(Display& display) : display_(display), cell_(inputCursorCell(display)) {
        invert();
    }
    ~InputCursor() { invert(); }
    InputCursor(const InputCursor&) = delete;
    InputCursor& operator=(const InputCursor&) = delete;

    std::optional<TextCell> cell() const { return cell_; }

  private:
    void invert() {
        if (cell_) invertCell(display_.pixels, *cell_, display_.textColour);
    }

    Display& display_;
    std::optional<TextCell> cell_;
};

}  // namespace

Console::Console(Display& display, Platform& platform) : display_(display), platform_(platform) {}

// ---- Modes, windows and the cursor ----

void Console::setScreenMode(ScreenMode mode) {
    narrator_.beginScreen();
    const int previousColumns = columns();
    display_.mode = mode;
    display_.pixels.fill(0);
    display_.keyBoxes.clear();
    display_.colourTable = defaultColourTable();
    for (int row = 1; row <= kTextRows; ++row) blankTextRow(display_, row);
    switch (mode) {
        case ScreenMode::Graphics320:
            display_.textColumns = kGraphicsColumns;
            display_.textColour = 15;
            break;
        case ScreenMode::Graphics640:
            display_.textColumns = kWideColumns;
            display_.textColour = kTextAttribute;
            break;
        case ScreenMode::Text:
            display_.textColumns = previousColumns;
            display_.textColour = kTextAttribute;
            break;
    }
    display_.textWindow = {1, 24};
    locate(1, 1);
}

int Console::columns() const {
    return display_.mode == ScreenMode::Graphics320 ? kGraphicsColumns : display_.textColumns;
}

void Console::setTextWindow(int top, int bottom) {
    display_.textWindow = {top, bottom};
    locate(top, 1);
}

void Console::clearScreen() {
    narrator_.beginScreen();
    display_.pixels.fill(0);
    display_.keyBoxes.clear();
    if (display_.mode != ScreenMode::Graphics320)
        for (int row = 1; row <= kTextRows; ++row) blankTextRow(display_, row);
    locate(display_.textWindow.top, 1);
}

void Console::clearTextWindow() {
    const TextWindow window = display_.textWindow;
    if (display_.mode == ScreenMode::Graphics320)
        fillPixelRows(display_, window.top, window.bottom, 0);
    else
        for (int row = window.top; row <= window.bottom; ++row) blankTextRow(display_, row);
    locate(window.top, 1);
}

void Console::locate(int row, int column) {
    narrator_.endLine();
    display_.cursorRow = row;
    display_.cursorColumn = column;
}

// ---- Text output ----

void Console::printText(std::string_view text, bool endLine) {
    const int room = columns() - (display_.cursorColumn - 1);
    // Said as one line: the line ends that only wrap it are no ends to a listener.
    narrator_.print(text);
    if (static_cast<int>(text.size()) > room && display_.cursorColumn > 1) newLine();
    for (char c : text) putCharacter(c);
    if (endLine) lineEnd();
}

void Console::printNumber(std::int32_t value, bool endLine) {
    printText(formatNumber(value) + " ", endLine);
}

void Console::printNumber(float value, bool endLine) {
    printText(formatNumber(value) + " ", endLine);
}

void Console::printCentered(std::string_view text, int row) {
    const auto length = static_cast<double>(text.size());
    const int column = static_cast<int>(std::floor(20 - length / 2)) + 1;
    locate(row, std::max(column, 1));
    printText(text, true);
}

void Console::lineEnd() {
    narrator_.endLine();
    newLine();
}

void Console::newLine() {
    const int row = display_.cursorRow;
    if (row == display_.textWindow.bottom || row == kTextRows) {
        scrollWindow();
        locate(display_.textWindow.bottom, 1);
    } else {
        locate(row + 1, 1);
    }
}

void Console::putCharacter(char c) {
    if (display_.cursorColumn > columns()) newLine();
    drawCell(display_.cursorRow, display_.cursorColumn, c);
    ++display_.cursorColumn;
}

void Console::drawCell(int row, int column, char c) {
    if (row < 1 || row > kTextRows || column < 1 || column > columns()) return;
    if (display_.mode != ScreenMode::Graphics320) {
        display_.textScreen[textCell(row, column)] = static_cast<std::uint8_t>(c);
        display_.textScreen[textCell(row, column) + 1] = kTextAttribute;
        return;
    }
    const Glyph& glyph = font8x8()[static_cast<std::uint8_t>(c)];
    const auto colour = static_cast<std::uint8_t>(display_.textColour);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            display_.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) =
                (glyph[std::size_t(y)] & (0x80 >> x)) ? colour : 0;
}

void Console::scrollWindow() {
    const TextWindow window = display_.textWindow;
    if (display_.mode == ScreenMode::Graphics320) {
        const auto top = display_.pixels.begin() + (window.top - 1) * 8 * kScreenWidth;
        const auto bottom = display_.pixels.begin() + window.bottom * 8 * kScreenWidth;
        std::copy(top + 8 * kScreenWidth, bottom, top);
        fillPixelRows(display_, window.bottom, window.bottom, 0);
        return;
    }
    const auto top = display_.textScreen.begin() + textCell(window.top, 1);
    const auto bottom = display_.textScreen.begin() + textCell(window.bottom + 1, 1);
    std::copy(top + kWideColumns * 2, bottom, top);
    blankTextRow(display_, window.bottom);
}

// ---- Typed lines ----

float Console::inputNumber() {
    declareKeys({WaitKind::TypedNumber, kTypedLineKeys});
    for (;;) {
        const NumberParse parsed = parseNumberLine(readLine());
        if (parsed.result == NumberParse::Result::Ok) {
            declareKeys({});
            return parsed.value;
        }
        if (parsed.result == NumberParse::Result::Overflow) {
            lineEnd();
            printText("Overflow", false);
        }
        redoFromStart();
    }
}

std::string Console::inputText() {
    declareKeys({WaitKind::TypedText, kTypedLineKeys});
    for (;;) {
        if (std::optional<std::string> text = parseTextLine(readLine())) {
            declareKeys({});
            return *text;
        }
        redoFromStart();
    }
}

// The typed line has already ended its row, so the report stands one row lower,
// after an empty one, and the new reading starts on the row below it.
void Console::redoFromStart() {
    lineEnd();
    printText("Redo from start", true);
}

std::string Console::readLine() {
    std::string line;
    for (;;) {
        const std::uint8_t key = waitForTypedKey();
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (line.empty()) {
                narrator_.nothingToErase();
            } else {
                narrator_.erased(line.back());
                line.pop_back();
                eraseLastCharacter();
            }
        } else if (key >= 32 && key <= 126) {
            if (static_cast<int>(line.size()) >= kLineLimit) {
                sound(2000, 1);  // the bell: the line is full
                continue;
            }
            line += static_cast<char>(key);
            putCharacter(static_cast<char>(key));
            narrator_.typed(static_cast<char>(key));
        }
    }
    lineEnd();
    return line;
}

// The character before the cursor may stand at the end of the row above, when
// the line wrapped.
void Console::eraseLastCharacter() {
    if (display_.cursorColumn == 1) locate(display_.cursorRow - 1, columns() + 1);
    locate(display_.cursorRow, display_.cursorColumn - 1);
    drawCell(display_.cursorRow, display_.cursorColumn, ' ');
}

// The next key typed into a line, with the cursor cell shown inverted while
// waiting. Keys without a character code are dropped whole.
std::uint8_t Console::waitForTypedKey() {
    for (;;) {
        std::uint8_t key = 0;
        {
            const InputCursor cursor(display_);
            // Kept when the wait ends the program: the cell the player last saw.
            cursorAtEnd_ = cursor.cell();
            key = waitForKeyByte();
            cursorAtEnd_.reset();
        }
        if (key != 0) return key;
        nextKeyByte();
    }
}

// ---- Keys ----

// Every key the screens read passes here. The repeat key never reaches them:
// it is answered here, at whatever wait it was pressed.
std::optional<std::uint8_t> Console::nextKeyByte() {
    for (;;) {
        std::optional<std::uint8_t> key = std::exchange(heldKeyByte_, std::nullopt);
        if (!key) key = platform_.pollKeyByte();
        if (key != 0) return key;
        heldKeyByte_ = platform_.pollKeyByte();
        if (heldKeyByte_ != kRepeatScanCode) return key;
        heldKeyByte_.reset();
        narrator_.repeat();
    }
}

std::uint8_t Console::waitForKeyByte() {
    narrator_.flush();
    for (;;) {
        if (const std::optional<std::uint8_t> key = nextKeyByte()) return *key;
        endIfNoKeyCanCome();
        idle(kKeyWaitSeconds);
    }
}

// The backends only report; the program is ended here, at the game's own waits.
void Console::endIfClosed() const {
    if (platform_.closed()) throw ProgramEnd{{Ending::Kind::WindowClosed, 0, {}}};
}

void Console::endIfNoKeyCanCome() const {
    endIfClosed();
    if (platform_.keysExhausted() && !heldKeyByte_)
        throw ProgramEnd{{Ending::Kind::KeysExhausted, 0, {}}};
}

void Console::idle(double seconds) {
    present();
    platform_.idle(seconds);
    endIfClosed();
    // Whatever waited here was no part of a run of timed waits.
    scheduleEnd_.reset();
}

std::string Console::readKey(std::span<const DeclaredKey> keys) {
    declareKeys({WaitKind::Keys, keys});
    std::string key(1, static_cast<char>(waitForKeyByte()));
    declareKeys({});
    return key;
}

std::string Console::pollKey() {
    narrator_.flush();
    const std::optional<std::uint8_t> key = nextKeyByte();
    // A scripted run whose keys are used up ends at a key poll as at a key wait:
    // a loop that polls could otherwise never end.
    if (!key) endIfNoKeyCanCome();
    if (!key) return {};
    std::string text(1, static_cast<char>(*key));
    if (*key == 0)
        if (const std::optional<std::uint8_t> scanCode = nextKeyByte())
            text += static_cast<char>(*scanCode);
    return text;
}

void Console::waitKey() {
    declareKeys({WaitKind::AnyKey, kAnyKeyKeys});
    if (waitForKeyByte() == 0) nextKeyByte();
    declareKeys({});
}

// The boxes on show count for a wait of chosen keys only, and only those of its keys.
void Console::declareKeys(const KeyWait& wait) {
    narrator_.keys(wait);
    declared_ = wait;
    boxesOfWait_.clear();
    if (wait.kind == WaitKind::Keys)
        for (const KeyBox& box : display_.keyBoxes)
            if (std::any_of(wait.keys.begin(), wait.keys.end(), [&](const DeclaredKey& k) {
                    return k.key.size() == 1 && k.key.front() == box.key;
                }))
                boxesOfWait_.push_back(box);
    declared_.boxes = boxesOfWait_;
    platform_.declareKeys(declared_);
}

// ---- Speech ----

void Console::setSpeech(SpeechSink* sink) {
    narrator_.setSink(sink);
}

std::string Console::gameFile(std::string_view name) const {
    return textOfPath(gameFolder_ / pathOfText(name));
}

void Console::describe(std::string_view name) {
    if (!narrator_.listening()) return;
    const std::string description = pictureDescription(gameFile(kDescriptionsFileName), name);
    if (description.empty()) return;
    narrator_.beginScreen();
    narrator_.say(description);
}

void Console::describeTextScreen() {
    narrator_.beginScreen();
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= kWideColumns; ++column)
            narrator_.print(std::string_view(
                reinterpret_cast<const char*>(&display_.textScreen[textCell(row, column)]), 1));
        narrator_.endLine();
    }
}

// ---- Colours ----

void Console::setColor(int colour) {
    display_.textColour = colour;
}

void Console::restoreDefaultPalette() {
    display_.colourTable = defaultColourTable();
}

// ---- Tones and time ----

void Console::sound(double hertz, double ticks) {
    waitForTones();
    if (ticks <= 0) return;
    platform_.startTone(hertz, ticks * kTickSeconds);
}

void Console::playTune(std::string_view tune) {
    for (const Tone& tone : tuneTones(tune, music_)) platform_.startTone(tone.hertz, tone.seconds);
    waitForTones();
}

void Console::menuBeep() {
    sound(3000, 0.1);
}

void Console::marketBeep() {
    sound(5000, 0.1);
    sound(10000, 0.5);
}

void Console::pause(long rounds) {
    sleepFor(static_cast<double>(rounds) * kPauseRoundSeconds);
}

// Timed waits in a row (the steps of a fade or a slide) end on one schedule,
// each a fixed time after the one before, not after the drawing between them:
// a step that drawing made late is not shown, and the run keeps its length.
void Console::sleepFor(double seconds) {
    const double now = platform_.monotonicSeconds();
    if (!scheduleEnd_ || now - *scheduleEnd_ > kScheduleSlack) scheduleEnd_ = now;
    const double end = *scheduleEnd_ + seconds;
    if (end - now > kTimeEpsilon) present();
    for (double left = end - now; left > kTimeEpsilon; left = end - platform_.monotonicSeconds()) {
        platform_.idle(left);
        endIfClosed();
    }
    scheduleEnd_ = end;
}

void Console::waitForTones() {
    for (double left = platform_.toneSecondsLeft(); left > kTimeEpsilon;
         left = platform_.toneSecondsLeft())
        idle(left);
}

// ---- Display ----

std::array<std::uint8_t, kScreenBytes> Console::lastShownPixels() const {
    std::array<std::uint8_t, kScreenBytes> pixels = display_.pixels;
    if (cursorAtEnd_) invertCell(pixels, *cursorAtEnd_, display_.textColour);
    return pixels;
}

void Console::present() {
    showStatus();
    if (display_.mode == ScreenMode::Graphics320) {
        palette_ = packColours(display_.colourTable);
        platform_.present({kScreenWidth, kScreenHeight, display_.pixels.data(), palette_.data()});
        return;
    }
    textImage_ = renderTextScreen(display_);
    platform_.present(
        {textImage_.width, textImage_.height, textImage_.pixels.data(), textImage_.palette.data()});
}

void Console::setStatusSource(std::function<std::string()> source) {
    statusSource_ = std::move(source);
    showStatus();
}

void Console::showStatus() {
    std::string status = statusSource_ ? statusSource_() : std::string();
    if (status == statusShown_) return;
    statusShown_ = std::move(status);
    platform_.showStatus(statusShown_);
}

// ---- Errors ----

// The report is drawn like any text, on cells of colour 0. When the colour
// table in force shows the text colour as colour 0 (after a black-out, all of
// them), the player would see nothing and never learn why the game stopped:
// the report then goes on a cleared screen in the default colours.
void Console::makeReportLegible() {
    if (display_.mode != ScreenMode::Graphics320) return;
    const auto& colours = display_.colourTable;
    if (colours[display_.textColour & 0xFF] != colours[0]) return;
    restoreDefaultPalette();
    clearScreen();
    if (colours[display_.textColour & 0xFF] == colours[0]) setColor(15);
}

void Console::stopWithError(std::string_view text, std::string_view detail) {
    makeReportLegible();
    lineEnd();
    printText(text, true);
    printText("Hit any key to return to system", false);
    // Told on stderr first: a player who closes the window instead of pressing
    // a key still learns what went wrong.
    const std::string_view line = detail.empty() ? text : detail;
    std::fprintf(stderr, "contraband: %.*s\n", static_cast<int>(line.size()), line.data());
    sleepFor(0.5);
    platform_.discardPendingKeys();
    heldKeyByte_.reset();
    // A scripted run that has no key left ends here instead of waiting forever.
    if (!platform_.keysExhausted()) waitKey();
    lineEnd();
    endWithError(text);
}

void Console::endWithError(std::string_view text) {
    throw ProgramEnd{{Ending::Kind::Error, 1, std::string(text)}};
}

}  // namespace contraband
