// On Windows the window's part is linked into the program (see window_module.h):
// SDL is one library linked in, and a run without a window never starts it.

#include "sdl/sdl_platform.h"
#include "sdl/window_module.h"

namespace contraband {

std::unique_ptr<Platform> openWindow(const WindowControls& controls, std::string& error) {
    return makeSdlPlatform(controls, error);
}

}  // namespace contraband
