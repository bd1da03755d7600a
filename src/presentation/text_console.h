#pragma once
// The console's text screen: the display mode, the cursor and the text window,
// printing in the text colour, and the frame handed to the platform at every wait.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "presentation/display.h"
#include "presentation/narrator.h"
#include "presentation/text_screen.h"

namespace contraband {

// A cell of the text grid, counted from 1 as the cursor is.
struct TextCell {
    int row = 1;
    int column = 1;
};

class TextConsole {
  public:
    TextConsole(Display& display, Platform& platform, Narrator& narrator);

    Display& display() { return display_; }

    void setScreenMode(ScreenMode mode);
    void setTextWindow(int top, int bottom);
    void setTextWindow(TextWindow window) { setTextWindow(window.top, window.bottom); }
    void clearScreen();
    void clearTextWindow();
    void locate(int row, int column);
    void printText(std::string_view text, bool endLine);
    void printNumber(std::int32_t value, bool endLine);
    void printNumber(float value, bool endLine);
    void printCentered(std::string_view text, int row);
    void lineEnd();

    void setColor(int colour);
    void restoreDefaultPalette();

    // ---- A typed line on the screen ----
    // Draws a typed character at the cursor, wrapping and scrolling as printing does.
    void typeCharacter(char c);
    // Blanks the character before the cursor and steps back onto it; it may
    // stand at the end of the row above, when the line wrapped.
    void eraseLastCharacter();

    // While it lives, the cell where the next typed character goes is shown
    // inverted (none when that character would scroll the window). The cell
    // comes back as it was when it ends, also when the wait ends the program;
    // lastShownPixels() then still shows it inverted, as the player last saw it.
    class InputCursor {
      public:
        explicit InputCursor(TextConsole& text);
        ~InputCursor();
        InputCursor(const InputCursor&) = delete;
        InputCursor& operator=(const InputCursor&) = delete;

      private:
        TextConsole& text_;
        int exceptionsBefore_;
    };

    // ---- The frame ----
    // Shows the display as it stands now (backends skip unchanged frames), and
    // the status line when it changed.
    void present();
    // The 320x200 screen as the player last saw it: the pixels of the display,
    // with the input cursor of a typed line's wait that ended the program.
    std::array<std::uint8_t, kScreenBytes> lastShownPixels() const;
    // Where the status line handed to the platform comes from; nothing: no game on.
    void setStatusSource(std::function<std::string()> source);
    // A passing word shown in place of that line while the game waits on
    // something outside it (another copy's save); empty: the line again.
    void setStatusNote(std::string note);

  private:
    int columns() const;
    void newLine();
    void putCharacter(char c);
    void drawCell(int row, int column, char c);
    void scrollWindow();
    void showStatus();

    Display& display_;
    Platform& platform_;
    Narrator& narrator_;
    // What was last handed to the platform; it must outlive the call.
    std::array<std::uint8_t, 768> palette_{};
    TextScreenImage textImage_;
    std::function<std::string()> statusSource_;
    std::string statusNote_;
    std::string statusShown_;
    std::optional<TextCell> cursorAtEnd_;
};

}  // namespace contraband
