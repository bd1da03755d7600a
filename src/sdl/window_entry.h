#pragma once
// The entry of the window module (contraband-window.so, see window_module.h),
// shared by the module and the program that loads it.

#include <string>

#include "platform/platform.h"
#include "sdl/window_controls.h"
#include "window_stamp.h"

namespace contraband {

inline constexpr const char* kWindowModuleFile = "contraband-window.so";
// The module's one entry: makeSdlPlatform, under a name dlsym can find. The name
// carries a stamp of the build (the compiler, the game's version, the headers
// whose types cross between program and module), so that a module of another
// build, whose WindowControls and Platform may be laid out otherwise, has no
// entry this program would call.
inline constexpr const char* kOpenWindowSymbol = CONTRABAND_WINDOW_ENTRY_NAME;
using OpenWindowFunction = Platform* (*)(const WindowControls& controls, std::string& error);

}  // namespace contraband
