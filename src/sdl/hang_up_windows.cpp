// Windows has no hang-up signal: a console that goes away or a session that
// ends reaches SDL as its quit event already (see hang_up.h).

#include "sdl/hang_up.h"

namespace contraband {

struct HangUpClosesWindow::Previous {};

HangUpClosesWindow::HangUpClosesWindow() = default;
HangUpClosesWindow::~HangUpClosesWindow() = default;

}  // namespace contraband
