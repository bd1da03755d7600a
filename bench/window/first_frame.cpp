// Times how long a program takes to put its first picture on the screen: starts
// it on the X display and reads the screen until a pixel in the middle 960x720
// is not black. The X server must have a black root window (Xvfb -br).
//   first_frame PROGRAM [ARGUMENT...]
// Prints the seconds from the start to that frame; the program is then ended.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int kAreaWidth = 960;
constexpr int kAreaHeight = 720;
constexpr auto kLongest = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::microseconds(500);

bool anyColour(Display* display, Window root, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, root, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool found = false;
    for (int row = 0; row < height && !found; ++row)
        for (int column = 0; column < width && !found; ++column)
            found = (XGetPixel(image, column, row) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame: no X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = std::min(kAreaWidth, DisplayWidth(display, screen));
    const int height = std::min(kAreaHeight, DisplayHeight(display, screen));
    const int x = (DisplayWidth(display, screen) - width) / 2;
    const int y = (DisplayHeight(display, screen) - height) / 2;
    const Window root = RootWindow(display, screen);
    if (anyColour(display, root, x, y, width, height)) {
        std::fprintf(stderr, "first_frame: the screen is not black to begin with (Xvfb -br)\n");
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    bool shown = false;
    auto now = start;
    while (!shown && now - start < kLongest) {
        shown = anyColour(display, root, x, y, width, height);
        now = std::chrono::steady_clock::now();
        if (!shown) std::this_thread::sleep_for(kPoll);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!shown) {
        std::fprintf(stderr, "first_frame: %s showed nothing within 10 s\n", argv[1]);
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double>(now - start).count());
    return 0;
}
