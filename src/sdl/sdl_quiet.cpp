/*
 * Redirects descriptor 2 to /dev/null, keeping a duplicate that the destructor restores.
 */
#include "sdl/sdl_quiet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace contraband {

QuietStderr::QuietStderr(bool verbose) {
    if (verbose) return;
    std::fflush(stderr);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // Without a saved copy, stderr stays untouched.
    if (saved_ >= 0) dup2(nothing, STDERR_FILENO);
    close(nothing);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    // Buffered text must drain into /dev/null before stderr returns.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace contraband
