// The entry of the window module (see window_module.h).

#include "sdl/window_module.h"

#include "sdl/sdl_platform.h"

extern "C" __attribute__((visibility("default"))) contraband::Platform* contrabandOpenWindow(
    const contraband::WindowControls& controls, std::string& error) {
    return contraband::makeSdlPlatform(controls, error).release();
}
