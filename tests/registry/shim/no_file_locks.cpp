// Preloaded into the game (LD_PRELOAD) in place of the C library's flock, as a
// file system that keeps no locks answers it: every call fails with ENOLCK.

#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
}
