#include "sdl/sdl_keys.h"

#include <array>

namespace contraband {
namespace {

struct KeyCode {
    SDL_Keycode key;
    std::uint8_t code;
};

// Keys whose character code the game reads directly. Printable characters come
// from text events instead, so that the keyboard layout and Shift apply.
constexpr std::array kCharacterKeys{
    KeyCode{SDLK_RETURN, 13}, KeyCode{SDLK_KP_ENTER, 13}, KeyCode{SDLK_BACKSPACE, 8},
    KeyCode{SDLK_TAB, 9},     KeyCode{SDLK_ESCAPE, 27},
};

// Keys without character code and their PC scan codes.
constexpr std::array kScanKeys{
    KeyCode{SDLK_UP, 0x48},     KeyCode{SDLK_DOWN, 0x50},     KeyCode{SDLK_LEFT, 0x4B},
    KeyCode{SDLK_RIGHT, 0x4D},  KeyCode{SDLK_HOME, 0x47},     KeyCode{SDLK_END, 0x4F},
    KeyCode{SDLK_PAGEUP, 0x49}, KeyCode{SDLK_PAGEDOWN, 0x51}, KeyCode{SDLK_INSERT, 0x52},
    KeyCode{SDLK_DELETE, 0x53}, KeyCode{SDLK_F1, 0x3B},       KeyCode{SDLK_F2, 0x3C},
    KeyCode{SDLK_F3, 0x3D},     KeyCode{SDLK_F4, 0x3E},       KeyCode{SDLK_F5, 0x3F},
    KeyCode{SDLK_F6, 0x40},     KeyCode{SDLK_F7, 0x41},       KeyCode{SDLK_F8, 0x42},
    KeyCode{SDLK_F9, 0x43},     KeyCode{SDLK_F10, 0x44},      KeyCode{SDLK_F11, 0x85},
};

// With NumLock off the keypad is the PC's second set of cursor keys.
constexpr std::array kKeypadScanKeys{
    KeyCode{SDLK_KP_8, 0x48},      KeyCode{SDLK_KP_2, 0x50}, KeyCode{SDLK_KP_4, 0x4B},
    KeyCode{SDLK_KP_6, 0x4D},      KeyCode{SDLK_KP_7, 0x47}, KeyCode{SDLK_KP_1, 0x4F},
    KeyCode{SDLK_KP_9, 0x49},      KeyCode{SDLK_KP_3, 0x51}, KeyCode{SDLK_KP_0, 0x52},
    KeyCode{SDLK_KP_PERIOD, 0x53},
};

template <std::size_t N>
std::optional<std::uint8_t> lookUp(const std::array<KeyCode, N>& table, SDL_Keycode key) {
    for (const KeyCode& entry : table) {
        if (entry.key == key) return entry.code;
    }
    return std::nullopt;
}

SdlKeys::Action windowAction(const SDL_Keysym& key) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER))
        return SdlKeys::Action::ToggleFullscreen;
    if (alt && key.sym == SDLK_m) return SdlKeys::Action::ToggleMute;
    if (alt && key.sym == SDLK_s) return SdlKeys::Action::ToggleSpeech;
    if (key.sym == SDLK_F12) return SdlKeys::Action::Screenshot;
    return SdlKeys::Action::None;
}

}  // namespace

SdlKeys::Action SdlKeys::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) return keyDown(event.key);
    if (event.type == SDL_TEXTINPUT) text(event.text.text);
    return Action::None;
}

std::optional<std::uint8_t> SdlKeys::take() {
    if (bytes_.empty()) return std::nullopt;
    const std::uint8_t byte = bytes_.front();
    bytes_.pop_front();
    return byte;
}

SdlKeys::Action SdlKeys::keyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    swallowText_ = false;
    if (const Action action = windowAction(key.keysym); action != Action::None) {
        swallowText_ = true;
        // Held down, the key would toggle back and forth.
        return key.repeat != 0 ? Action::None : action;
    }
    if (const auto code = lookUp(kCharacterKeys, sym)) {
        bytes_.push_back(*code);
        return Action::None;
    }
    auto scan = lookUp(kScanKeys, sym);
    if (!scan && (key.keysym.mod & KMOD_NUM) == 0) scan = lookUp(kKeypadScanKeys, sym);
    if (scan) {
        bytes_.push_back(0);
        bytes_.push_back(*scan);
    }
    return Action::None;
}

void SdlKeys::text(const char* utf8) {
    if (swallowText_) {
        swallowText_ = false;
        return;
    }
    // Only plain ASCII can be typed: the game's font and files know nothing else.
    for (const char* c = utf8; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 32 && byte <= 126) bytes_.push_back(byte);
    }
}

}  // namespace contraband
