// Placeholder until the window backend is written.
#include "platform/sdl_platform.h"

namespace contraband {
std::unique_ptr<Platform> makeSdlPlatform(std::string& error) {
    error = "the window backend is not built yet";
    return nullptr;
}
}  // namespace contraband
