#pragma once
// Which of the desktop's displays the window goes to. SDL left alone waits for
// ever on an X server that never answers, and settles on a driver that shows
// nothing when no display answers: the game says so in one line instead.

#include <string>

namespace contraband {

inline constexpr const char* kHeadlessHint = "; --headless runs the game without a window";

// Before SDL starts: false, with the reason, when no display can show the
// window. One file per system: video_driver_x11.cpp asks the X server first,
// video_driver_windows.cpp has the system's own display.
bool chooseVideoDriver(std::string& error);
// Once SDL has started: false, with the reason, when it settled on a driver that
// shows nothing that the player did not ask for.
bool videoDriverShows(std::string& error);

// The environment variable `name`, or nothing when it is unset or empty.
const char* environmentSetting(const char* name);

}  // namespace contraband
