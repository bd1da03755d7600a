#pragma once
// The backend for players: a window, the keyboard and square-wave tones through SDL2.

#include <memory>
#include <string>

#include "platform/platform.h"

namespace contraband {

// Opens the window (and the audio device when there is one). On failure gives
// nothing and a reason in `error`.
std::unique_ptr<Platform> makeSdlPlatform(std::string& error);

}  // namespace contraband
