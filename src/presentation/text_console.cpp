/*
 * Prints text at a cursor, as pixels in Graphics320 and as character and attribute pairs in the
 * other modes, and tells the narrator what it prints. printText passes characters to putCharacter,
 * which wraps and draws cells; newLine scrolls the text window when it has no row left. present
 * then sends the display to the platform. Rows and columns count from 1, and the cursor may rest
 * one column past the right edge until another character needs the next row.
 */
#include "presentation/text_console.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <utility>

#include "presentation/font.h"
#include "presentation/number_format.h"

namespace contraband {
namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kTextAttribute = 7;

void blankTextRow(Display& display, int row) {
    for (int column = 1; column <= kWideColumns; ++column) {
        display.textScreen[textCellOffset(row, column)] = kBlank;
        display.textScreen[textCellOffset(row, column) + 1] = kTextAttribute;
    }
}

void fillPixelRows(Display& display, int firstTextRow, int lastTextRow, std::uint8_t colour) {
    // A text row is eight pixel rows high and both ends are included: rows 2 to 3 fill pixel rows
    // 8 to 23.
    const auto begin = display.pixels.begin() + (firstTextRow - 1) * 8 * kScreenWidth;
    const auto end = display.pixels.begin() + lastTextRow * 8 * kScreenWidth;
    std::fill(begin, end, colour);
}

// The cell a typed character would go to next, if it can be shown without scrolling.
std::optional<TextCell> inputCursorCell(const Display& display) {
    // Without a cell there is no input cursor to draw or take away, as in the modes that keep text
    // in cells.
    if (display.mode != ScreenMode::Graphics320) return std::nullopt;
    if (display.cursorColumn <= kGraphicsColumns)
        return TextCell{display.cursorRow, display.cursorColumn};
    // Past the right edge the next character would wrap to the row below. On the window's bottom
    // row that would scroll, so no cell is given.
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

}  // namespace

TextConsole::TextConsole(Display& display, Platform& platform, Narrator& narrator)
    : display_(display), platform_(platform), narrator_(narrator) {}

// ---- Modes, windows and the cursor ----

void TextConsole::setScreenMode(ScreenMode mode) {
    narrator_.beginScreen();
    // Read before the mode changes, since columns() depends on it. Text mode keeps the width of
    // the mode before it.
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
    // Row 25 lies outside this window, so scrolling leaves it alone.
    display_.textWindow = {1, 24};
    locate(1, 1);
}

int TextConsole::columns() const {
    return display_.mode == ScreenMode::Graphics320 ? kGraphicsColumns : display_.textColumns;
}

void TextConsole::setTextWindow(int top, int bottom) {
    display_.textWindow = {top, bottom};
    locate(top, 1);
}

void TextConsole::clearScreen() {
    narrator_.beginScreen();
    display_.pixels.fill(0);
    display_.keyBoxes.clear();
    // In Graphics320 the text is in the pixels, already cleared above, so the cells need no
    // blanking.
    if (display_.mode != ScreenMode::Graphics320)
        for (int row = 1; row <= kTextRows; ++row) blankTextRow(display_, row);
    locate(display_.textWindow.top, 1);
}

// Clears only the window's rows. The key boxes stay and the narrator begins no new screen, though
// the move to column 1 ends its pending line.
void TextConsole::clearTextWindow() {
    const TextWindow window = display_.textWindow;
    if (display_.mode == ScreenMode::Graphics320)
        fillPixelRows(display_, window.top, window.bottom, 0);
    else
        for (int row = window.top; row <= window.bottom; ++row) blankTextRow(display_, row);
    locate(window.top, 1);
}

void TextConsole::locate(int row, int column) {
    // The narrator decides from the new position whether its pending line goes on or is said, so
    // cursor jumps should go through here.
    narrator_.moveTo(row, column);
    display_.cursorRow = row;
    display_.cursorColumn = column;
}

// ---- Text output ----

void TextConsole::printText(std::string_view text, bool endLine) {
    // With 40 columns and the cursor at 31, room is 10: a text of 12 starts on the next row
    // instead of being split. A text starting in column 1 stays there and wraps character by
    // character.
    const int room = columns() - (display_.cursorColumn - 1);
    // Said as one line: the line ends that only wrap it are no ends to a listener.
    narrator_.print(text, display_.cursorRow, display_.cursorColumn);
    if (static_cast<int>(text.size()) > room && display_.cursorColumn > 1) newLine();
    for (char c : text) putCharacter(c);
    if (endLine) lineEnd();
}

void TextConsole::printNumber(std::int32_t value, bool endLine) {
    // The blank after the digits parts the number from what follows: 76 is printed as " 76 ".
    printText(formatNumber(value) + " ", endLine);
}

void TextConsole::printNumber(float value, bool endLine) {
    printText(formatNumber(value) + " ", endLine);
}

void TextConsole::printCentered(std::string_view text, int row) {
    const auto length = static_cast<double>(text.size());
    // Centres on 40 columns whatever the mode. A text of 5 gives floor(17.5) + 1 = 18; one of 44
    // gives -1, which is raised to 1 below.
    const int column = static_cast<int>(std::floor(20 - length / 2)) + 1;
    locate(row, std::max(column, 1));
    printText(text, true);
}

void TextConsole::lineEnd() {
    narrator_.endLine();
    newLine();
}

void TextConsole::newLine() {
    const int row = display_.cursorRow;
    // Scrolling also happens on the screen's last row outside the window; the cursor then comes
    // back to the window's bottom row.
    if (row == display_.textWindow.bottom || row == kTextRows) {
        scrollWindow();
        locate(display_.textWindow.bottom, 1);
    } else {
        locate(row + 1, 1);
    }
}

void TextConsole::putCharacter(char c) {
    // Wrapping waits for a character that needs the room, so a text that exactly fills a row and
    // then ends its line moves down one row, not two.
    if (display_.cursorColumn > columns()) newLine();
    drawCell(display_.cursorRow, display_.cursorColumn, c);
    ++display_.cursorColumn;
}

void TextConsole::drawCell(int row, int column, char c) {
    // Cells off the screen are dropped without a word, but putCharacter still moves the cursor on.
    if (row < 1 || row > kTextRows || column < 1 || column > columns()) return;
    if (display_.mode != ScreenMode::Graphics320) {
        display_.textScreen[textCellOffset(row, column)] = static_cast<std::uint8_t>(c);
        display_.textScreen[textCellOffset(row, column) + 1] = kTextAttribute;
        return;
    }
    // The cast keeps characters above 127 from becoming negative indexes.
    const Glyph& glyph = font8x8()[static_cast<std::uint8_t>(c)];
    const auto colour = static_cast<std::uint8_t>(display_.textColour);
    // The highest bit is the leftmost pixel. Unset bits are written as 0, so a character replaces
    // what was in its cell, and a blank can erase it.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            display_.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) =
                (glyph[std::size_t(y)] & (0x80 >> x)) ? colour : 0;
}

void TextConsole::scrollWindow() {
    const TextWindow window = display_.textWindow;
    if (display_.mode == ScreenMode::Graphics320) {
        const auto top = display_.pixels.begin() + (window.top - 1) * 8 * kScreenWidth;
        const auto bottom = display_.pixels.begin() + window.bottom * 8 * kScreenWidth;
        // Moves the window up by one text row. The ranges overlap, but a forward copy to an
        // earlier place reads each pixel before it is overwritten.
        std::copy(top + 8 * kScreenWidth, bottom, top);
        fillPixelRows(display_, window.bottom, window.bottom, 0);
        return;
    }
    const auto top = display_.textScreen.begin() + textCellOffset(window.top, 1);
    // The offset of the row after the window marks the end of the range, as the copy excludes its
    // end.
    const auto bottom = display_.textScreen.begin() + textCellOffset(window.bottom + 1, 1);
    std::copy(top + kWideColumns * 2, bottom, top);
    blankTextRow(display_, window.bottom);
}

// ---- Colours ----

void TextConsole::setColor(int colour) {
    // Used for pixels only; cells take kTextAttribute. It must not change while an InputCursor is
    // up, or the second inversion would not undo the first.
    display_.textColour = colour;
}

void TextConsole::restoreDefaultPalette() {
    display_.colourTable = defaultColourTable();
}

// ---- A typed line ----

void TextConsole::typeCharacter(char c) {
    putCharacter(c);
}

void TextConsole::eraseLastCharacter() {
    // From the start of a row the erased character is the last one of the row above: with 40
    // columns, (6, 1) goes to (5, 41) and then to (5, 40).
    if (display_.cursorColumn == 1) locate(display_.cursorRow - 1, columns() + 1);
    locate(display_.cursorRow, display_.cursorColumn - 1);
    // Drawn without putCharacter, so the cursor stays on the blank for the next character.
    drawCell(display_.cursorRow, display_.cursorColumn, ' ');
}

// Shows the cursor for as long as the object lives. Nothing may draw in its cell meanwhile, since
// the destructor inverts whatever is there.
TextConsole::InputCursor::InputCursor(TextConsole& text)
    : text_(text), exceptionsBefore_(std::uncaught_exceptions()) {
    text_.cursorAtEnd_ = inputCursorCell(text_.display_);
    if (text_.cursorAtEnd_)
        invertCell(text_.display_.pixels, *text_.cursorAtEnd_, text_.display_.textColour);
}

// A higher count of uncaught exceptions than at construction means the wait is being unwound. The
// pixels are restored either way, but the cell is then kept for lastShownPixels.
TextConsole::InputCursor::~InputCursor() {
    if (text_.cursorAtEnd_)
        invertCell(text_.display_.pixels, *text_.cursorAtEnd_, text_.display_.textColour);
    // Kept when the wait ends the program: the cell the player last saw.
    if (std::uncaught_exceptions() == exceptionsBefore_) text_.cursorAtEnd_.reset();
}

// ---- The frame ----

std::array<std::uint8_t, kScreenBytes> TextConsole::lastShownPixels() const {
    // Works on a copy, so the cursor is put back in the returned picture while the display stays
    // without it.
    std::array<std::uint8_t, kScreenBytes> pixels = display_.pixels;
    if (cursorAtEnd_) invertCell(pixels, *cursorAtEnd_, display_.textColour);
    return pixels;
}

void TextConsole::present() {
    showStatus();
    if (display_.mode == ScreenMode::Graphics320) {
        // The frame points into palette_, a member, rather than into a temporary that would be
        // gone before the call.
        palette_ = packColours(display_.colourTable);
        platform_.present({kScreenWidth, kScreenHeight, display_.pixels.data(), palette_.data()});
        return;
    }
    textImage_ = renderTextScreen(display_);
    platform_.present(
        {textImage_.width, textImage_.height, textImage_.pixels.data(), textImage_.palette.data()});
}

void TextConsole::setStatusSource(std::function<std::string()> source) {
    statusSource_ = std::move(source);
    showStatus();
}

void TextConsole::setStatusNote(std::string note) {
    statusNote_ = std::move(note);
    showStatus();
}

void TextConsole::showStatus() {
    // A note outranks the source, and an empty note lets the source speak again. As present calls
    // this too, the source is asked anew at each frame without a note.
    std::string status = !statusNote_.empty() ? statusNote_
                         : statusSource_      ? statusSource_()
                                              : std::string();
    // The platform hears only of changes, so frames with the same status cost it no call.
    if (status == statusShown_) return;
    statusShown_ = std::move(status);
    platform_.showStatus(statusShown_);
}

}  // namespace contraband
