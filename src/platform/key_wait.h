#pragma once
// What the game is waiting for: the keys a wait takes, each with a short label
// in the game's own words. Every key wait of the game declares one, so that a
// backend can offer those keys another way (a box on the picture to click, a
// row of buttons, words spoken) without knowing any screen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace contraband {

// One key a wait takes: the byte it sends and what it does ("t", "Travel").
struct DeclaredKey {
    std::string_view key;
    std::string_view label;
};

enum class WaitKind {
    None,         // no key wait is on: the game is drawing, fading or playing a tune
    Keys,         // one of the declared keys acts; any other key is passed over or refused
    AnyKey,       // any key goes on; the declared key is the one to offer (Enter)
    TypedNumber,  // a typed line read as a number: digits, then Backspace and Enter
    TypedText,    // a typed line read as text: letters and digits, Backspace and Enter
};

// The wait's kind as the dump and the page call it: "none", "keys",
// "any-key", "typed-number" or "typed-text".
const char* waitKindName(WaitKind kind);

// A key drawn on the picture as a box to press: its corners in the 320x200
// picture, both included, and the key it sends.
struct KeyBox {
    char key;
    int x1, y1, x2, y2;
    bool operator==(const KeyBox&) const = default;
};

struct KeyWait {
    WaitKind kind = WaitKind::None;
    // In the order the screen shows them; for the first choice to offer when
    // there is one only (a click on a screen without boxes), the first.
    std::span<const DeclaredKey> keys;
    // The boxes on show whose keys this wait takes; the console fills them in.
    std::span<const KeyBox> boxes = {};
};

// The key a press at (x, y) of the 320x200 picture sends at this wait: the key
// of the box under it; on a screen without a box for this wait, anywhere, the
// key it wants (its first: Enter where Enter goes on); nothing beside the
// boxes, or when no wait is on.
std::optional<std::uint8_t> keyOfPress(const KeyWait& wait, int x, int y);

inline constexpr std::string_view kEnterKey = "\r";
inline constexpr std::string_view kBackspaceKey = "\b";

// The keys of a wait that goes on at any key, and of a typed line: its
// characters come from the keyboard, and these two end or mend it.
inline constexpr DeclaredKey kAnyKeyKeys[] = {{kEnterKey, "Continue"}};
inline constexpr DeclaredKey kTypedLineKeys[] = {{kEnterKey, "Enter"},
                                                 {kBackspaceKey, "Backspace"}};

// The declared keys of a screen's own constant table, whose rows hold a `key`
// and a `label` beside whatever the screen does with them.
template <typename Row, std::size_t N>
constexpr std::array<DeclaredKey, N> declaredKeysOf(const std::array<Row, N>& rows) {
    std::array<DeclaredKey, N> keys{};
    for (std::size_t i = 0; i < N; ++i) keys[i] = {rows[i].key, rows[i].label};
    return keys;
}

}  // namespace contraband
