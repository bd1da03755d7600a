#pragma once
// The window backend is a module of its own, contraband-window.so beside the
// program, loaded only when a window opens: a run without a window never loads
// SDL and the libraries that come with it.

#include <memory>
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

// Loads the module and opens the window through it, as makeSdlPlatform does; on
// failure (no module, or one of another build) gives nothing and a reason in
// `error`, in one line.
std::unique_ptr<Platform> openWindow(const WindowControls& controls, std::string& error);

}  // namespace contraband
