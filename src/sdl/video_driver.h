#pragma once
// Which of the desktop's displays the window goes to. SDL left alone waits for
// ever on an X server that never answers, and settles on a driver that shows
// nothing when no display answers: the game says so in one line instead.

#include <string>

namespace contraband {

// Before SDL starts: false, with the reason, when no display can show the window.
bool chooseVideoDriver(std::string& error);
// Once SDL has started: false, with the reason, when it settled on a driver that
// shows nothing that the player did not ask for.
bool videoDriverShows(std::string& error);

}  // namespace contraband
