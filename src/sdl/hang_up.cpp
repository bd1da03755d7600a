/*
 * Turns SIGHUP into SIGTERM while the object lives, provided SIGTERM already has a handler and
 * SIGHUP still has its default action. previous_ is set only once the new handler is in place,
 * which tells the destructor whether there is anything to restore.
 */
#include "sdl/hang_up.h"

#include <csignal>

namespace contraband {

struct HangUpClosesWindow::Previous {
    struct sigaction action {};
};

namespace {

bool caught(const struct sigaction& action) {
    // The flag is tested first because with SA_SIGINFO the handler is held in sa_sigaction, not
    // sa_handler.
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
    // With SIGTERM at its default, passing the hang-up on would still kill the process; with it
    // ignored, the hang-up would be lost.
    if (sigaction(SIGTERM, nullptr, &term) != 0 || !caught(term)) return;
    auto previous = std::make_unique<Previous>();
    if (sigaction(SIGHUP, nullptr, &previous->action) != 0 ||
        previous->action.sa_handler != SIG_DFL || (previous->action.sa_flags & SA_SIGINFO) != 0)
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = passOnAsTerm;
    sigemptyset(&hangUp.sa_mask);
    if (sigaction(SIGHUP, &hangUp, nullptr) == 0) previous_ = std::move(previous);
}

HangUpClosesWindow::~HangUpClosesWindow() {
    if (previous_) sigaction(SIGHUP, &previous_->action, nullptr);
}

}  // namespace contraband
