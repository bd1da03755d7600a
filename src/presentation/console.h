#pragma once
// The console of the run, in three parts: the text screen (text_console.h),
// the key waits (keyboard.h), the tones and pauses (tones.h); and the narrator,
// which says what they show to a player who listens. A screen uses the parts
// it needs; the stop on an error uses all three.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/speech_sink.h"
#include "presentation/display.h"
#include "presentation/keyboard.h"
#include "presentation/narrator.h"
#include "presentation/text_console.h"
#include "presentation/tones.h"

namespace contraband {

struct Console {
    Console(Display& display, Platform& platform);
    // The parts hold each other: a copy's would hold the original's.
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The game folder, which holds the pictures, the text files and the
    // dealers: a path the game holds, set once at the start (empty: the folder
    // the program was started in), never taken from the process's working
    // folder as it stands later.
    void setGameFolder(std::filesystem::path folder);
    const std::filesystem::path& gameFolder() const { return gameFolder_; }
    // The game folder's file `name`, as the text the platform's file calls take.
    std::string gameFile(std::string_view name) const;

    Narrator narrator;
    TextConsole text;
    Tones tones;
    Keyboard keyboard;

  private:
    std::filesystem::path gameFolder_;
};

// Ends the program with the report of an error it does not handle itself:
// `text` on the screen, and `detail` (else `text`) in one line on stderr.
[[noreturn]] void stopWithError(Console& console, std::string_view text,
                                std::string_view detail = {});
// Ends the program with an error whose report a screen of its own has shown.
[[noreturn]] void endWithError(std::string_view text);

}  // namespace contraband
