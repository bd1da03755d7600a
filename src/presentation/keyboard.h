#pragma once
// The console's key waits: single keys, polled keys and typed lines. Every wait
// for the player declares the keys it takes, with a label for each in the
// game's own words (platform/key_wait.h), so that the keys can be offered as
// boxes to click, buttons or speech:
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

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/key_wait.h"
#include "platform/platform.h"
#include "presentation/narrator.h"
#include "presentation/text_console.h"
#include "presentation/tones.h"

namespace contraband {

class Keyboard {
  public:
    Keyboard(TextConsole& text, Tones& tones, Platform& platform, Narrator& narrator);

    float inputNumber();
    std::string inputText();

    std::string readKey(std::span<const DeclaredKey> keys);
    std::string pollKey();
    void waitKey();

    void declareKeys(const KeyWait& wait);
    const KeyWait& declaredKeys() const { return declared_; }

    // Drops every key pressed so far, then waits for one more; a scripted run
    // that has no key left goes on at once instead of waiting forever.
    void waitForNewKey();

  private:
    std::optional<std::uint8_t> nextKeyByte();
    std::uint8_t waitForKeyByte();
    std::uint8_t waitForTypedKey();
    std::string readLine();
    void redoFromStart();
    void endIfNoKeyCanCome() const;

    TextConsole& text_;
    Tones& tones_;
    Platform& platform_;
    Narrator& narrator_;
    // The byte after a 0 that was read to tell the repeat key from the others.
    std::optional<std::uint8_t> heldKeyByte_;
    KeyWait declared_;
    std::vector<KeyBox> boxesOfWait_;
};

}  // namespace contraband
