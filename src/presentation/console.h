#pragma once
// The text console over the display: cursor, window, printing, typed lines,
// single keys, tones and pauses. Every wait presents the display and sleeps.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_wait.h"
#include "platform/platform.h"
#include "platform/speech_sink.h"
#include "presentation/display.h"
#include "presentation/music.h"
#include "presentation/narrator.h"
#include "presentation/text_screen.h"

namespace contraband {

// A cell of the text grid, counted from 1 as the cursor is.
struct TextCell {
    int row = 1;
    int column = 1;
};

class Console {
  public:
    Console(Display& display, Platform& platform);

    Display& display() { return display_; }
    Platform& platform() { return platform_; }
    MusicState& music() { return music_; }

    // The game folder, which holds the pictures, the text files and the
    // dealers: a path the game holds, set once at the start (empty: the folder
    // the program was started in), never taken from the process's working
    // folder as it stands later.
    void setGameFolder(std::filesystem::path folder) { gameFolder_ = std::move(folder); }
    const std::filesystem::path& gameFolder() const { return gameFolder_; }
    // The game folder's file `name`, as the text the platform's file calls take.
    std::string gameFile(std::string_view name) const;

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

    // ---- Key waits, and the keys each declares ----
    // Every wait for the player declares the keys it takes, with a label for each
    // in the game's own words (platform/key_wait.h), so that the keys can be
    // offered as boxes to click, buttons or speech:
    //   readKey(keys)       one of `keys` acts: a constant table per screen family
    //                       (the main menu, the city, each panel, the markets and
    //                       their item menus, the new-dealer question);
    //   waitKey()           any key goes on: declares Enter as "Continue";
    //   inputNumber(),
    //   inputText()         a typed line: Enter and Backspace, with the characters
    //                       from the keyboard;
    //   declareKeys(wait)   for a screen that polls for its key between the frames
    //                       of an animation (the ruined screen's Enter).
    // The declaration is handed to the platform when a wait starts and withdrawn
    // (WaitKind::None) when it returns. A wait that ends the program (no key can
    // come, the window closed) leaves it in place: the dump of a scripted run
    // shows the keys of the wait it stopped at.
    float inputNumber();
    std::string inputText();

    std::string readKey(std::span<const DeclaredKey> keys);
    std::string pollKey();
    void waitKey();

    void declareKeys(const KeyWait& wait);
    const KeyWait& declaredKeys() const { return declared_; }

    // Where what the screens show is said as well; nothing: said nowhere.
    void setSpeech(SpeechSink* sink);
    // Says the description of the picture or panel `name` shows, as a new
    // screen, when there is one and someone listens.
    void describe(std::string_view name);
    // Says the rows of the text screen, as a new screen.
    void describeTextScreen();

    void setColor(int colour);
    void restoreDefaultPalette();

    void sound(double hertz, double ticks);
    void playTune(std::string_view tune);
    void menuBeep();
    void marketBeep();
    void pause(long rounds);

    // Ends the program with the report of an error it does not handle itself:
    // `text` on the screen, and `detail` (else `text`) in one line on stderr.
    [[noreturn]] void stopWithError(std::string_view text, std::string_view detail = {});
    // Ends the program with an error whose report a screen of its own has shown.
    [[noreturn]] void endWithError(std::string_view text);

    // Shows the display as it stands now (backends skip unchanged frames), and
    // the status line when it changed.
    void present();
    // The 320x200 screen as the player last saw it. The pixels of the display,
    // except when a typed line's wait ended the program (no key could come, the
    // window closed): the cursor cell it showed inverted is inverted here too,
    // though the display has it back as it was.
    std::array<std::uint8_t, kScreenBytes> lastShownPixels() const;
    // Where the status line handed to the platform comes from; nothing: no game on.
    void setStatusSource(std::function<std::string()> source);
    // Sleeps, showing the display, until every queued tone has ended.
    void waitForTones();
    // Sleeps, showing the display, for `seconds` of the platform's clock,
    // counted from the end of the timed wait just before, if there was one.
    void sleepFor(double seconds);

  private:
    int columns() const;
    void newLine();
    void putCharacter(char c);
    void drawCell(int row, int column, char c);
    void scrollWindow();

    std::optional<std::uint8_t> nextKeyByte();
    std::uint8_t waitForKeyByte();
    std::uint8_t waitForTypedKey();
    std::string readLine();
    void redoFromStart();
    void eraseLastCharacter();
    void idle(double seconds);
    void endIfClosed() const;
    void endIfNoKeyCanCome() const;
    void showStatus();
    void makeReportLegible();

    Display& display_;
    Platform& platform_;
    std::filesystem::path gameFolder_;
    MusicState music_;
    Narrator narrator_;
    // The byte after a 0 that was read to tell the repeat key from the others.
    std::optional<std::uint8_t> heldKeyByte_;
    // When the last of a run of timed waits ended; nothing after any other wait.
    std::optional<double> scheduleEnd_;
    // What was last handed to the platform; it must outlive the call.
    std::array<std::uint8_t, 768> palette_{};
    TextScreenImage textImage_;
    std::function<std::string()> statusSource_;
    std::string statusShown_;
    KeyWait declared_;
    std::vector<KeyBox> boxesOfWait_;
    std::optional<TextCell> cursorAtEnd_;
};

// Seconds of real time one round of `pause` lasts.
inline constexpr double kPauseRoundSeconds = 125e-6;
// One clock tick of the tone generator's durations.
inline constexpr double kTickSeconds = 1.0 / 18.2;

}  // namespace contraband
