#pragma once
// How large the window may be. A window larger than the displays shows
// nothing more, and one as large as the X server allows (32767 pixels a side)
// takes gigabytes to draw and ends inside the X libraries.

namespace contraband {

// The window is 320x240 times its scale: the 320x200 screen at the 4:3 of a monitor.
inline constexpr int kScaleWidth = 320;
inline constexpr int kScaleHeight = 240;
// The display a window opened at SDL_WINDOWPOS_CENTERED opens on.
inline constexpr int kFirstDisplay = 0;

struct WindowSize {
    int width = 0;
    int height = 0;
};

// The largest the window is ever drawn at: all the displays together.
WindowSize largestWindowSize();

// The scale to open the window at: `wanted`, or the largest below it whose
// window fits the usable area of the display it opens on (1 when none does).
int fittingWindowScale(int wanted);

}  // namespace contraband
