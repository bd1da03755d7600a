// A window module of another build: its entry is named after another stamp, and
// after none at all as modules were before there were stamps. Neither may be
// called: this build's WindowControls need not be laid out as that build's.

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void calledAcrossBuilds() {
    std::fputs("a module of another build was called\n", stderr);
    std::abort();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void* contrabandOpenWindow(const void*, void*) {
    calledAcrossBuilds();
}

// NOLINTNEXTLINE(readability-identifier-naming): an entry named as the build names it
extern "C" __attribute__((visibility("default"))) void* contrabandOpenWindow_0123456789abcdef(
    const void*, void*) {
    calledAcrossBuilds();
}
