// The window's key map: each key the player presses, as the bytes the game
// reads, and the window's own keys, which the game never sees. No window is
// needed: the key events are made here as SDL would deliver them.

#include "sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace contraband {
namespace {

SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    return event;
}

SDL_Event textInput(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    text.copy(event.text.text, sizeof event.text.text - 1);
    return event;
}

std::vector<std::uint8_t> queued(SdlKeys& keys) {
    std::vector<std::uint8_t> bytes;
    while (const auto byte = keys.take()) bytes.push_back(*byte);
    return bytes;
}

using Bytes = std::vector<std::uint8_t>;

TEST(SdlKeys, EachKeyQueuesTheBytesTheGameReads) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        Bytes bytes;
    };
    const Case cases[] = {
        {"Enter", SDLK_RETURN, KMOD_NONE, {13}},
        {"the keypad's Enter", SDLK_KP_ENTER, KMOD_NONE, {13}},
        {"the keypad's Enter under NumLock", SDLK_KP_ENTER, KMOD_NUM, {13}},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, {8}},
        {"Tab", SDLK_TAB, KMOD_NONE, {9}},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, {27}},
        {"Up", SDLK_UP, KMOD_NONE, {0, 0x48}},
        {"Down", SDLK_DOWN, KMOD_NONE, {0, 0x50}},
        {"Left", SDLK_LEFT, KMOD_NONE, {0, 0x4B}},
        {"Right", SDLK_RIGHT, KMOD_NONE, {0, 0x4D}},
        {"Home", SDLK_HOME, KMOD_NONE, {0, 0x47}},
        {"End", SDLK_END, KMOD_NONE, {0, 0x4F}},
        {"Page Up", SDLK_PAGEUP, KMOD_NONE, {0, 0x49}},
        {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, {0, 0x51}},
        {"Insert", SDLK_INSERT, KMOD_NONE, {0, 0x52}},
        {"Delete", SDLK_DELETE, KMOD_NONE, {0, 0x53}},
        {"F1", SDLK_F1, KMOD_NONE, {0, 0x3B}},
        {"F2", SDLK_F2, KMOD_NONE, {0, 0x3C}},
        {"F5", SDLK_F5, KMOD_NONE, {0, 0x3F}},
        {"F10", SDLK_F10, KMOD_NONE, {0, 0x44}},
        {"F11", SDLK_F11, KMOD_NONE, {0, 0x85}},
        // NumLock off: the keypad is the second set of cursor keys.
        {"keypad 8", SDLK_KP_8, KMOD_NONE, {0, 0x48}},
        {"keypad 2", SDLK_KP_2, KMOD_NONE, {0, 0x50}},
        {"keypad 4", SDLK_KP_4, KMOD_NONE, {0, 0x4B}},
        {"keypad 6", SDLK_KP_6, KMOD_NONE, {0, 0x4D}},
        {"keypad 7", SDLK_KP_7, KMOD_NONE, {0, 0x47}},
        {"keypad 1", SDLK_KP_1, KMOD_NONE, {0, 0x4F}},
        {"keypad 9", SDLK_KP_9, KMOD_NONE, {0, 0x49}},
        {"keypad 3", SDLK_KP_3, KMOD_NONE, {0, 0x51}},
        {"keypad 0", SDLK_KP_0, KMOD_NONE, {0, 0x52}},
        {"keypad point", SDLK_KP_PERIOD, KMOD_NONE, {0, 0x53}},
        // NumLock on: its digits come as text, like every printable key.
        {"keypad 8 under NumLock", SDLK_KP_8, KMOD_NUM, {}},
        {"a letter", SDLK_a, KMOD_NONE, {}},
        {"Shift", SDLK_LSHIFT, KMOD_NONE, {}},
    };
    for (const Case& c : cases) {
        SdlKeys keys;
        EXPECT_EQ(keys.handle(keyDown(c.key, c.mod)), SdlKeys::Action::None) << c.what;
        EXPECT_EQ(queued(keys), c.bytes) << c.what;
    }
}

TEST(SdlKeys, TextQueuesItsPlainAsciiOnly) {
    SdlKeys keys;
    keys.handle(textInput("a Z~"));
    keys.handle(textInput("\xC3\xA9!"));  // an accented letter, then a sign
    EXPECT_EQ(queued(keys), (Bytes{'a', ' ', 'Z', '~', '!'}));
}

TEST(SdlKeys, TheWindowsKeysActAndTypeNothing) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        SdlKeys::Action action;
        const char* text;  // the text event the key makes, if any
    };
    const Case cases[] = {
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, SdlKeys::Action::ToggleFullscreen, ""},
        {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, SdlKeys::Action::ToggleFullscreen, ""},
        {"Alt+M", SDLK_m, KMOD_LALT, SdlKeys::Action::ToggleMute, "m"},
        {"Alt+S", SDLK_s, KMOD_LALT, SdlKeys::Action::ToggleSpeech, "s"},
        {"F12", SDLK_F12, KMOD_NONE, SdlKeys::Action::Screenshot, ""},
    };
    for (const Case& c : cases) {
        SdlKeys keys;
        EXPECT_EQ(keys.handle(keyDown(c.key, c.mod)), c.action) << c.what;
        keys.handle(textInput(c.text));
        // Held down, it would switch back and forth.
        EXPECT_EQ(keys.handle(keyDown(c.key, c.mod, 1)), SdlKeys::Action::None) << c.what;
        EXPECT_EQ(queued(keys), Bytes{}) << c.what;
    }
    // Only the text of the window's key is swallowed, not the next key's.
    SdlKeys keys;
    keys.handle(keyDown(SDLK_m, KMOD_LALT));
    keys.handle(textInput("m"));
    keys.handle(keyDown(SDLK_m));
    keys.handle(textInput("m"));
    EXPECT_EQ(queued(keys), Bytes{'m'});
}

}  // namespace
}  // namespace contraband
