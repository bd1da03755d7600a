// Where the window goes on a desktop of X or Wayland (see video_driver.h).

#include <SDL.h>

#include <chrono>
#include <string_view>

#include "sdl/video_driver.h"
#include "sdl/x_display_probe.h"

namespace contraband {
namespace {

// A server near enough to show a window greets in milliseconds; the player
// hears of one that does not within a second of starting the game.
constexpr std::chrono::milliseconds kAnswerLimit{750};

}  // namespace

bool chooseVideoDriver(std::string& error) {
    const char* asked = environmentSetting("SDL_VIDEODRIVER");
    const bool wayland = environmentSetting("WAYLAND_DISPLAY") != nullptr;
    const char* display = environmentSetting("DISPLAY");
    if (asked == nullptr && display == nullptr && !wayland) {
        error = std::string("no display to open the game's window on (DISPLAY is not set)") +
                kHeadlessHint;
        return false;
    }
    // Only the X server keeps SDL waiting: another driver asked for is left to SDL.
    if (display == nullptr || (asked != nullptr && std::string_view(asked) != "x11")) return true;
    const XProbeResult probe = probeXDisplay(display, kAnswerLimit);
    if (probe.outcome == XProbeOutcome::Answered || probe.outcome == XProbeOutcome::NotUnderstood)
        return true;
    // SDL would try the X server first and wait there.
    if (wayland && asked == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        return true;
    }
    const std::string shown = "DISPLAY=" + shownDisplay(display);
    error = probe.outcome == XProbeOutcome::Silent
                ? "the X server at " + shown + " did not answer within a second" + kHeadlessHint
                : "no X server answers at " + shown + " (" + probe.reason + ")" + kHeadlessHint;
    return false;
}

}  // namespace contraband
