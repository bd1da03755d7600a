#pragma once
// The real game in its window on a virtual X server, driven the way a player
// would drive it: keys through the X server, screenshots of the window.

#include <signal.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace contraband::test {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3
};

// True when the tools to run and drive a window are installed.
bool canDriveWindows();
bool hasWindowManager();

// A picture file read through ImageMagick.
std::optional<Screenshot> readPicture(const std::string& path);

// Where the 320x200 screen stands in a picture of it.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Area&) const = default;
};
// The largest 4:3 area in the middle of a window of this size, as the game draws it.
Area letterbox(int width, int height);
// The pixels of the scripted run's picture that the area of the screenshot does
// not show, each read at the centre of the block it is scaled up to; with the
// pixels outside the area that are not black (-1: the run left no picture).
int differingPixels(const Screenshot& shot, const RunResult& expected, const Area& area);

// The virtual X server the game runs on.
enum class Desktop {
    Bare,           // no window manager
    WindowManager,  // for what only a window manager does (the full screen)
    AnyClient,      // bare, and open to clients without the server's key, as one behind a proxy
};

class WindowedGame {
  public:
    // Starts the game in `folder` with extra environment settings ("NAME=value ...")
    // and command-line options.
    WindowedGame(const GameFolder& folder, const std::string& environment,
                 const std::string& arguments = "", Desktop desktop = Desktop::Bare);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Waits for the window to appear and gives it the keyboard.
    bool waitForWindow();
    // Presses keys, given by their X names ("a", "Return", "Up").
    void press(const std::string& keys);
    // Clicks the left button at a pixel of the 320x200 picture, placed as `letterbox` places it.
    void click(int x, int y);
    // Where the window stands on the display, and its size.
    Area geometry();
    // Resizes the window as another program may, whatever the game asks of the desktop.
    void resize(int width, int height);
    // Resizes every window of the game's name, hidden ones too, from the moment
    // the first appears and then again and again for `seconds`, as another
    // program may while the game starts.
    void keepResizing(int width, int height, double seconds);
    // The X server's DISPLAY (":number"), whatever the game was given.
    const std::string& display() const { return display_; }
    // Turns the mouse wheel there by `notches`: up for more than 0, down for fewer.
    void turnWheel(int x, int y, int notches);
    std::optional<Screenshot> screenshot();
    std::string title();
    // What the game wrote on stdout and stderr so far.
    std::string output() const;
    // Takes screenshots until the window shows what the scripted run left on its
    // screen, for a while, in the area `placed` gives for the window's size; the
    // game pixels that still differ (-1: no screenshot).
    int differingPixelsOnceSettled(const RunResult& expected,
                                   const std::function<Area(int, int)>& placed = letterbox);
    // What the desktop sends when the player closes the window or logs out
    // (SIGTERM), or a terminal's Ctrl+C (SIGINT).
    void requestQuit(int signal = SIGTERM);
    // What the game gets when the terminal that started it goes.
    void hangUp();
    // The exit status, or nothing when the game is still running after `seconds`.
    std::optional<int> waitForExit(double seconds);

  private:
    std::string run(const std::string& command);
    std::string mouseAt(int x, int y);

    std::string runFolder_;
    pid_t serverPid_ = -1;  // xvfb-run, leader of the process group
    pid_t gamePid_ = -1;
    std::string display_;
    std::string xEnvironment_;  // DISPLAY and XAUTHORITY for the tools
    std::string window_;
    std::optional<int> status_;
};

}  // namespace contraband::test
