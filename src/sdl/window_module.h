#pragma once
// The window backend is a module of its own, contraband-window.so beside the
// program, loaded only when a window opens: a run without a window never loads
// SDL and the libraries that come with it.

#include <memory>
#include <string>

#include "platform/platform.h"
#include "sdl/window_controls.h"

namespace contraband {

inline constexpr const char* kWindowModuleFile = "contraband-window.so";
// The module's one entry: makeSdlPlatform, under a name dlsym can find.
inline constexpr const char* kOpenWindowSymbol = "contrabandOpenWindow";
using OpenWindowFunction = Platform* (*)(const WindowControls& controls, std::string& error);

// Loads the module and opens the window through it, as makeSdlPlatform does; on
// failure gives nothing and a reason in `error`, in one line.
std::unique_ptr<Platform> openWindow(const WindowControls& controls, std::string& error);

}  // namespace contraband
