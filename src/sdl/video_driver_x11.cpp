// Where the window goes on a desktop of X or Wayland (see video_driver.h).

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "sdl/video_driver.h"
#include "sdl/x_authority.h"
#include "sdl/x_display_probe.h"

namespace contraband {
namespace {

// A server near enough to show a window greets in milliseconds; the player
// hears of one that does not within a second of starting the game. One that
// is busy, still starting or far away can take seconds: it is waited for.
constexpr std::chrono::milliseconds kAnswerPatience{1000};
constexpr std::chrono::seconds kAnswerLimit{15};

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
    if (const std::string unusable = unusableXAuthority(); !unusable.empty()) {
        error = unusable + kHeadlessHint;
        return false;
    }
    // SDL would try the X server first and wait there; beside Wayland, an X
    // server slow to answer is passed over for Wayland.
    const bool passOver = wayland && asked == nullptr;
    const std::string shown = "DISPLAY=" + shownName(display);
    const auto waitOn = [&] {
        if (passOver) return false;
        std::fprintf(stderr, "contraband: waiting for the X server at %s to answer\n",
                     shown.c_str());
        return true;
    };
    const XProbeResult probe = probeXDisplay(display, {kAnswerPatience, kAnswerLimit, waitOn});
    if (probe.outcome == XProbeOutcome::Answered || probe.outcome == XProbeOutcome::NotUnderstood)
        return true;
    if (passOver) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        return true;
    }
    error = probe.outcome == XProbeOutcome::Silent
                ? "the X server at " + shown + " did not answer within " +
                      std::to_string(kAnswerLimit.count()) + " seconds" + kHeadlessHint
                : "no X server answers at " + shown + " (" + probe.reason + ")" + kHeadlessHint;
    return false;
}

}  // namespace contraband
