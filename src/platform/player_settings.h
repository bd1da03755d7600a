#pragma once
// What a player may set about the machine the game runs on: the window, the
// sound and speech. None of it changes the game; the window backend applies it.

#include "platform/scaling.h"

namespace contraband {

inline constexpr int kLargestWindowScale = 10;
inline constexpr int kLoudestVolume = 100;

struct PlayerSettings {
    bool fullscreen = false;
    // The window is 320x240 times this: the 320x200 screen at the 4:3 of a monitor.
    int windowScale = 3;
    // 0..100; the market's high beeps are piercing near the top of the range.
    int volume = 40;
    bool mute = false;
    // How the picture is scaled to the window.
    Scaling scaling = Scaling::Sharp;
    // Everything the screens show said through the desktop's speech service.
    bool speech = false;
    bool operator==(const PlayerSettings&) const = default;
};

}  // namespace contraband
