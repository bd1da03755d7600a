// The entry of the window module (see window_entry.h), under the name the
// build stamped: a program of another build looks for another one.

#include <type_traits>

#include "sdl/sdl_platform.h"
#include "sdl/window_entry.h"

extern "C" __attribute__((visibility("default"))) contraband::Platform* CONTRABAND_WINDOW_ENTRY(
    const contraband::WindowControls& controls, std::string& error) {
    return contraband::makeSdlPlatform(controls, error).release();
}

static_assert(std::is_same_v<decltype(&CONTRABAND_WINDOW_ENTRY), contraband::OpenWindowFunction>);
