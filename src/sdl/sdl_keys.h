#pragma once
// The key queue of the window: SDL's key and text events turned into the bytes
// the game reads, a key without character code as 0 and its PC scan code.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <optional>

namespace contraband {

class SdlKeys {
  public:
    // The window's own keys, which the game never sees.
    enum class Action { None, ToggleFullscreen, ToggleMute, ToggleSpeech, Screenshot };

    // Queues the bytes of a key or text event, unless it is one of the window's
    // keys: Alt+Enter, Alt+M, Alt+S, F12.
    Action handle(const SDL_Event& event);

    std::optional<std::uint8_t> take();
    // A key sent another way than by the keyboard: a box of the picture pressed.
    void push(std::uint8_t byte) { bytes_.push_back(byte); }
    void clear() { bytes_.clear(); }
    std::size_t size() const { return bytes_.size(); }

  private:
    Action keyDown(const SDL_KeyboardEvent& key);
    void text(const char* utf8);

    std::deque<std::uint8_t> bytes_;
    // Set by the window's keys so that any text they produce is not typed into the game.
    bool swallowText_ = false;
};

}  // namespace contraband
