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
    enum class Action { None, ToggleFullscreen };

    // Queues the bytes of a key or text event; Alt+Enter is the window's, not the game's.
    Action handle(const SDL_Event& event);

    std::optional<std::uint8_t> take();
    void clear() { bytes_.clear(); }
    std::size_t size() const { return bytes_.size(); }

  private:
    Action keyDown(const SDL_KeyboardEvent& key);
    void text(const char* utf8);

    std::deque<std::uint8_t> bytes_;
    // Set by Alt+Enter so that any text it produces is not typed into the game.
    bool swallowText_ = false;
};

}  // namespace contraband
