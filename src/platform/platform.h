#pragma once
// The one interface between the game and the machine it runs on. The game
// knows nothing of windows or audio devices; a backend knows nothing of screens.
//
// Who ends the program: never a backend. A backend only reports, through
// keysExhausted() and closed(); the game checks those reports at its waits and
// unwinds to main by itself. No call below throws for either.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_wait.h"

namespace contraband {

// One picture to show: indexed pixels and a colour table of 6-bit components.
struct Frame {
    int width = 0;                          // 320 for the game, 640 for the closing text screen
    int height = 0;                         // 200
    const std::uint8_t* pixels = nullptr;   // width * height colour indices
    const std::uint8_t* palette = nullptr;  // 256 entries of red, green, blue, each 0..63
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Makes the frame the one on show; the pointers need only last the call.
    // Never blocks on the player; backends redraw only when it changed.
    virtual void present(const Frame& frame) = 0;
    // What the player's game stands at, in one line (dealer, rank, money, moves
    // left, city), or empty when no game is on; given again only when it changed.
    // A backend may show it beside the screen, as a window's title does; the
    // screen itself never changes for it. Backends with nowhere to show it ignore it.
    virtual void showStatus(std::string_view text) = 0;
    // The keys the game now waits for, given at the start of every key wait and
    // again (as WaitKind::None) when it is over. A backend may offer them another
    // way (buttons, boxes to click, speech); what a backend sends for them still
    // arrives as key bytes. The spans live until the next call.
    virtual void declareKeys(const KeyWait& wait) { static_cast<void>(wait); }

    // The next byte of the key queue, if any; never blocks. A key without a
    // character code arrives as 0 followed by its PC scan code.
    virtual std::optional<std::uint8_t> pollKeyByte() = 0;
    // Reports that no key can ever arrive again (a script or a replay used up).
    // The game ends when it next waits for a key.
    virtual bool keysExhausted() const = 0;
    // Reports that the player closed the window. The game ends at once, unsaved,
    // at its next wait; until then every call goes on working harmlessly.
    virtual bool closed() const = 0;
    // Drops keys that were pressed but not yet read; never blocks.
    virtual void discardPendingKeys() = 0;

    // Queues a square-wave tone after every tone already queued; 0 Hz is
    // silence. Never blocks: the tones play beside the game.
    virtual void startTone(double hertz, double seconds) = 0;
    // How long until every queued tone has ended; never blocks.
    virtual double toneSecondsLeft() = 0;

    // Seconds since midnight, for seeding the random generator.
    virtual double timeOfDay() = 0;
    // A clock that never goes back, in seconds.
    virtual double monotonicSeconds() = 0;
    // The one call that blocks: sleeps until a key arrives, the tones end, the
    // window is closed, or `maxSeconds` have passed, whichever comes first.
    virtual void idle(double maxSeconds) = 0;
};

}  // namespace contraband
