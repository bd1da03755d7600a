// SDL kept quiet on Windows (see sdl_quiet.h), through the C library's descriptors.

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "sdl/sdl_quiet.h"

namespace contraband {

QuietStderr::QuietStderr(bool verbose) {
    if (verbose) return;
    std::fflush(stderr);
    const int nothing = _open("NUL", _O_WRONLY);
    if (nothing < 0) return;
    saved_ = _dup(_fileno(stderr));
    if (saved_ >= 0) _dup2(nothing, _fileno(stderr));
    _close(nothing);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    _dup2(saved_, _fileno(stderr));
    _close(saved_);
}

}  // namespace contraband
