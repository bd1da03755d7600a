/*
 * Names the kinds of wait and turns a press on the picture into the byte of a key.
 */
#include "platform/key_wait.h"

namespace contraband {

const char* waitKindName(WaitKind kind) {
    switch (kind) {
        case WaitKind::Keys:
            return "keys";
        case WaitKind::AnyKey:
            return "any-key";
        case WaitKind::TypedNumber:
            return "typed-number";
        case WaitKind::TypedText:
            return "typed-text";
        case WaitKind::None:
            break;
    }
    return "none";
}

std::optional<std::uint8_t> keyOfPress(const KeyWait& wait, int x, int y) {
    // Calling front() on an empty span or view is undefined, so both are ruled out first.
    if (wait.kind == WaitKind::None || wait.keys.empty() || wait.keys.front().key.empty())
        return std::nullopt;
    if (wait.boxes.empty()) return static_cast<std::uint8_t>(wait.keys.front().key.front());
    // Edges count as inside, and where boxes overlap the first in the span wins.
    for (const KeyBox& box : wait.boxes)
        if (x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2)
            return static_cast<std::uint8_t>(box.key);
    return std::nullopt;
}

}  // namespace contraband
