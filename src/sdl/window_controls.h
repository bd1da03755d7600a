#pragma once
// What the program around the window asks of it and does for it: the player's
// settings to start with, and what becomes of screenshots and changed settings.

#include <functional>

#include "platform/platform.h"
#include "platform/player_settings.h"

namespace contraband {

// What the program around the window does with the player's controls.
struct WindowControls {
    PlayerSettings settings;  // the settings to start with
    bool verbose = false;     // let SDL and the sound system report on stderr
    // F12: saves the frame on show somewhere and says where.
    std::function<void(const Frame&)> saveScreenshot;
    // The player changed a setting in the window.
    std::function<void(const PlayerSettings&)> settingsChanged;
};

}  // namespace contraband
