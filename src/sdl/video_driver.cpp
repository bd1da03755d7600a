#include "sdl/video_driver.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace contraband {

const char* environmentSetting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool videoDriverShows(std::string& error) {
    // A driver asked for by name is taken on trust, "dummy" and "offscreen" included.
    if (environmentSetting("SDL_VIDEODRIVER") != nullptr) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    error = std::string("no display answered; SDL would only draw the window off screen") +
            kHeadlessHint;
    return false;
}

}  // namespace contraband
