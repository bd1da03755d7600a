/*
 * Asks SDL for the displays' bounds to limit the window's size and opening scale, with a fallback
 * for each when SDL cannot tell.
 */
#include "sdl/window_size.h"

#include <SDL.h>

#include <algorithm>

namespace contraband {
namespace {

// When SDL knows of no display: the largest texture a renderer commonly takes.
constexpr int kLargestWithoutDisplays = 16384;

}  // namespace

WindowSize largestWindowSize() {
    SDL_Rect all{};
    bool any = false;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        if (any)
            SDL_UnionRect(&all, &bounds, &all);
        else
            all = bounds;
        any = true;
    }
    if (!any || all.w <= 0 || all.h <= 0) return {kLargestWithoutDisplays, kLargestWithoutDisplays};
    // Two 1920x1080 displays side by side give 3840x1080.
    return {all.w, all.h};
}

int fittingWindowScale(int wanted) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(kFirstDisplay, &usable) != 0) return wanted;
    const int fits = std::min(usable.w / kScaleWidth, usable.h / kScaleHeight);
    // `wanted` must be at least 1, or the clamp's bounds cross. A usable 1920x1040 fits min(6, 4)
    // = 4: 6 wanted gives 4, 3 stays 3.
    return std::clamp(fits, 1, wanted);
}

}  // namespace contraband
