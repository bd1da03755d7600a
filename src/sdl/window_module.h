#pragma once
// The window backend is a module of its own, contraband-window.so beside the
// program, loaded only when a window opens: a run without a window never loads
// SDL and the libraries that come with it (its entry: window_entry.h). On
// Windows it is linked into the program instead.

#include <memory>
#include <string>

#include "platform/platform.h"
#include "sdl/window_controls.h"

namespace contraband {

// Loads the module and opens the window through it, as makeSdlPlatform does; on
// failure (no module, or one of another build) gives nothing and a reason in
// `error`, in one line.
std::unique_ptr<Platform> openWindow(const WindowControls& controls, std::string& error);

}  // namespace contraband
