#include "sdl/video_driver.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "sdl/x_authority.h"
#include "sdl/x_display_probe.h"

namespace contraband {
namespace {

// A server near enough to show a window greets in milliseconds; the player
// hears of one that does not within a second of starting the game. One that
// is busy, still starting or far away can take seconds: it is waited for.
constexpr std::chrono::milliseconds kAnswerPatience{1000};
constexpr std::chrono::seconds kAnswerLimit{15};
constexpr const char* kHeadlessHint = "; --headless runs the game without a window";

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// A driver asked for by name is taken on trust, "dummy" and "offscreen" included.
bool driverAskedFor() {
    return variable("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

bool chooseVideoDriver(std::string& error) {
    const char* asked = variable("SDL_VIDEODRIVER");
    const bool wayland = variable("WAYLAND_DISPLAY") != nullptr;
    const char* display = variable("DISPLAY");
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

bool videoDriverShows(std::string& error) {
    if (driverAskedFor()) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    error = std::string("no display answered; SDL would only draw the window off screen") +
            kHeadlessHint;
    return false;
}

}  // namespace contraband
