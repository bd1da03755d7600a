#pragma once
// The backend for players: a window, the keyboard and square-wave tones through SDL2.

#include <memory>
#include <string>

#include "platform/platform.h"
#include "sdl/window_controls.h"

namespace contraband {

// Opens the window (and the audio device when there is one) as the controls'
// settings say. On failure gives nothing and a reason in `error`, in one line.
std::unique_ptr<Platform> makeSdlPlatform(const WindowControls& controls, std::string& error);

}  // namespace contraband
