#include "sdl/hang_up.h"

namespace contraband {
namespace {

bool caught(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) != 0 ||
           (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN);
}

// SDL turns SIGTERM into its quit event and wakes its wait for it.
void passOnAsTerm(int /*signal*/) {
    std::raise(SIGTERM);
}

}  // namespace

HangUpClosesWindow::HangUpClosesWindow() {
    struct sigaction term {};
    if (sigaction(SIGTERM, nullptr, &term) != 0 || !caught(term)) return;
    if (sigaction(SIGHUP, nullptr, &previous_) != 0 || previous_.sa_handler != SIG_DFL ||
        (previous_.sa_flags & SA_SIGINFO) != 0)
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = passOnAsTerm;
    sigemptyset(&hangUp.sa_mask);
    taken_ = sigaction(SIGHUP, &hangUp, nullptr) == 0;
}

HangUpClosesWindow::~HangUpClosesWindow() {
    if (taken_) sigaction(SIGHUP, &previous_, nullptr);
}

}  // namespace contraband
