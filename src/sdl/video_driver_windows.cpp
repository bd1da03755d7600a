// Where the window goes on Windows (see video_driver.h): the system's own
// display is always there, and SDL's driver for it never waits.

#include "sdl/video_driver.h"

namespace contraband {

bool chooseVideoDriver(std::string&) {
    return true;
}

}  // namespace contraband
