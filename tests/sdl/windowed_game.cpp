/*
 * Runs the game in a window on a virtual X server, drives it with xdotool and compares screenshots
 * with the picture of a scripted run. The constructor starts the server and learns the game's
 * process id and display. waitForWindow then finds the window id that keys, mouse, geometry and
 * screenshots need, so it comes before them. Shell commands go through run, which gives them the
 * server's display. waitForExit collects the exit status once and keeps it in status_, which also
 * tells the destructor whether to kill the process group.
 */
#include "windowed_game.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "presentation/display.h"

namespace fs = std::filesystem;

namespace contraband::test {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr double kStartSeconds = 20;
constexpr double kSettleSeconds = 15;

// An unset PATH counts as empty, and an empty entry, which a shell would take for the current
// folder, is skipped.
bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((fs::path(folder) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

// Reads a binary PPM (P6) as ImageMagick writes it.
std::optional<Screenshot> readPpm(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maximum = 0;
    Screenshot shot;
    if (!(in >> magic >> shot.width >> shot.height >> maximum) || magic != "P6" || maximum != 255)
        return std::nullopt;
    // One whitespace byte parts the header from the pixels; left unread, it would shift all the
    // channels by one. A file cut short then fails the read and gives no picture.
    in.get();
    shot.rgb.resize(static_cast<std::size_t>(shot.width * shot.height * 3));
    if (!in.read(reinterpret_cast<char*>(shot.rgb.data()), std::streamsize(shot.rgb.size())))
        return std::nullopt;
    return shot;
}

}  // namespace

// The largest 4:3 area, centred in the window. At 1280x800, 3840 > 3200, so the height stays, the
// width becomes 3200 / 3 = 1066 and x is (1280 - 1066) / 2 = 107. At 640x480 both sides are 1920
// and the area fills the window.
Area letterbox(int width, int height) {
    Area area{0, 0, width, height};
    if (width * 3 > height * 4)
        area.width = height * 4 / 3;
    else
        area.height = width * 3 / 4;
    area.x = (width - area.width) / 2;
    area.y = (height - area.height) / 2;
    return area;
}

// Counts the pixels outside the area that are not black, then the picture's pixels that have
// another colour in the window. 0 is a match; -1 means that the scripted run has no picture. The
// area must lie within the shot, as positions are not checked.
int differingPixels(const Screenshot& shot, const RunResult& expected, const Area& area) {
    const DecodedPng& picture = expected.picture;
    if (picture.rgb.empty()) return -1;
    int differing = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const bool inside =
                x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
            const std::uint8_t* seen = &shot.rgb[std::size_t((y * shot.width + x) * 3)];
            if (!inside && (seen[0] | seen[1] | seen[2]) != 0) ++differing;
        }
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Looks at the middle of the block that a picture pixel covers, away from rounding at
            // its edges. With 320 pixels across a width of 960, x = 1 gives 3 * 960 / 640 = 4, the
            // middle of columns 3 to 5.
            const int windowX = area.x + (2 * x + 1) * area.width / (2 * picture.width);
            const int windowY = area.y + (2 * y + 1) * area.height / (2 * picture.height);
            const std::uint8_t* seen = &shot.rgb[std::size_t((windowY * shot.width + windowX) * 3)];
            if (std::array{seen[0], seen[1], seen[2]} != picture.at(x, y)) ++differing;
        }
    }
    return differing;
}

std::optional<Screenshot> readPicture(const std::string& path) {
    // Another program may stand first on PATH under ImageMagick's usual name.
    const std::string convert = onPath("convert-im6.q16") ? "convert-im6.q16" : "convert";
    // The copy is made at 8 bits a channel because readPpm refuses a maximum other than 255.
    const std::string ppm = path + ".ppm";
    const std::string command =
        convert + " " + shellQuote(path) + " -depth 8 " + shellQuote("ppm:" + ppm) + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    auto picture = readPpm(ppm);
    fs::remove(ppm);
    return picture;
}

bool hasWindowManager() {
    return onPath("openbox");
}

bool canDriveWindows() {
    return onPath("xvfb-run") && onPath("xdotool") && onPath("import") && onPath("xauth");
}

WindowedGame::WindowedGame(const GameFolder& folder, const std::string& environment,
                           const std::string& arguments, Desktop desktop)
    : runFolder_(folder.runFolder().string()) {
    fs::create_directories(runFolder_);
    const fs::path info = fs::path(runFolder_) / "display";
    // A file left by an earlier game in this folder would be read below as this game's process id
    // and display.
    fs::remove(info);
    // The window manager says it is ready by starting its start-up command.
    const std::string ready = shellQuote(runFolder_ + "/wm-ready");
    const std::string manager = desktop == Desktop::WindowManager
                                    ? "openbox --startup \"touch " + ready +
                                          "\" >/dev/null 2>&1 & i=0; while [ ! -e " + ready +
                                          " ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; "
                                    : "";
    // The shell notes where the server is and then becomes the game, keeping its
    // process id. The X libraries that SDL loads and unloads at run time leave
    // allocations that a leak check cannot tell from the game's own, so a
    // sanitizer build checks leaks in the scripted runs only.
    const std::string script =
        manager + "echo \"$$ $DISPLAY $XAUTHORITY\" > " + shellQuote(info.string()) +
        "; exec env ASAN_OPTIONS=detect_leaks=0 " + environment + " " + shellQuote(CONTRABAND_EXE) +
        " " + arguments + " >" + shellQuote(runFolder_ + "/window.out") + " 2>&1";
    serverPid_ = fork();
    if (serverPid_ == 0) {
        // A group of its own lets the destructor kill the server and what it started together.
        // Parent and child both set it, so that it exists whichever of them runs first.
        setpgid(0, 0);
        if (chdir(folder.path().c_str()) != 0) _exit(127);
        // Window tests run side by side: two servers that look for a free display
        // from the same number can both take it. Each starts its search elsewhere.
        const std::string firstDisplay = std::to_string(100 + getpid() % 800);
        const std::string server = std::string("-screen 0 1280x800x24 -nolisten tcp") +
                                   (desktop == Desktop::AnyClient ? " -ac" : "");
        execlp("xvfb-run", "xvfb-run", "-a", "-n", firstDisplay.c_str(), "-s", server.c_str(), "sh",
               "-c", script.c_str(), static_cast<char*>(nullptr));
        // _exit skips the exit handlers and buffered output that the child has copied from the
        // test program.
        _exit(127);
    }
    setpgid(serverPid_, serverPid_);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
    // The file may be missing or still empty, so it is read again until all three words are there.
    // waitForExit(0) asks once whether the server has already ended, which stops the loop before
    // its deadline.
    while (std::chrono::steady_clock::now() < deadline && !status_) {
        std::ifstream in(info);
        std::string display;
        std::string authority;
        if (in >> gamePid_ >> display >> authority) {
            display_ = display;
            xEnvironment_ =
                "DISPLAY=" + shellQuote(display) + " XAUTHORITY=" + shellQuote(authority);
            return;
        }
        waitForExit(0);
        std::this_thread::sleep_for(kPollInterval);
    }
    gamePid_ = -1;
}

WindowedGame::~WindowedGame() {
    // Once status_ is set the process has been reaped and its id may belong to another. After a
    // failed fork the id is -1, which negated would name process 1.
    if (serverPid_ <= 0 || status_) return;
    kill(-serverPid_, SIGKILL);
    waitpid(serverPid_, nullptr, 0);
}

// The display settings are assignments before the command, which the shell applies to its first
// simple command only; a longer script has to be wrapped in sh -c, as keepResizing does. The exit
// status and error text are dropped, so a failure shows only in the output.
std::string WindowedGame::run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen((xEnvironment_ + " " + command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
}

bool WindowedGame::waitForWindow() {
    if (gamePid_ <= 0) return false;
    // A search gives up when a window goes away under it, as windows do while
    // a program starts: it is tried again until the game's window shows.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
    // The whole name must match, as it does on the title screen; the id found stays good when the
    // title bar changes later. Of several matches the first is taken.
    while (window_.empty() && std::chrono::steady_clock::now() < deadline) {
        const std::string found =
            run("timeout 5 xdotool search --sync --onlyvisible --name '^Contraband$'");
        window_ = found.substr(0, found.find('\n'));
    }
    if (window_.empty()) return false;
    // Keys sent to a window without the focus can be lost.
    run("timeout 10 xdotool windowfocus --sync " + window_);
    return true;
}

// The keys are xdotool names parted by spaces, left unquoted so that each becomes an argument:
// "F12 F12" is two presses, "alt+Return" one chord.
void WindowedGame::press(const std::string& keys) {
    // Keys sent while the window has lost the focus would be lost.
    run("timeout 10 xdotool windowfocus --sync " + window_);
    run("timeout 10 xdotool key --delay 30 " + keys);
}

void WindowedGame::click(int x, int y) {
    run("timeout 10 xdotool " + mouseAt(x, y) + " click 1");
}

// The sign picks the direction and the size the count: 2 is button 4 twice, -3 is button 5 three
// times.
void WindowedGame::turnWheel(int x, int y, int notches) {
    if (notches == 0) return;
    // X's buttons 4 and 5 are the wheel's notches up and down.
    run("timeout 10 xdotool " + mouseAt(x, y) + " click --repeat " +
        std::to_string(std::abs(notches)) + " --delay 50 " + (notches > 0 ? "4" : "5"));
}

// The xdotool words that move the pointer to a pixel of the picture.
std::string WindowedGame::mouseAt(int x, int y) {
    // Asked afresh for each move, since the window may have been resized or made full screen. The
    // point is the middle of the pixel's block, as in differingPixels.
    const Area window = geometry();
    const Area area = letterbox(window.width, window.height);
    const int windowX = area.x + (2 * x + 1) * area.width / (2 * kScreenWidth);
    const int windowY = area.y + (2 * y + 1) * area.height / (2 * kScreenHeight);
    return "mousemove --window " + window_ + " " + std::to_string(windowX) + " " +
           std::to_string(windowY);
}

// The answer has lines such as WIDTH=960, and atoi stops at the line's end. A missing name gives
// 0, so a failed query is an area of zeros.
Area WindowedGame::geometry() {
    const std::string shell = run("timeout 10 xdotool getwindowgeometry --shell " + window_);
    const auto field = [&](const std::string& name) {
        const std::size_t at = shell.find(name + "=");
        return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + name.size() + 1);
    };
    return {field("X"), field("Y"), field("WIDTH"), field("HEIGHT")};
}

void WindowedGame::resize(int width, int height) {
    run("timeout 10 xdotool windowsize " + window_ + " " + std::to_string(width) + " " +
        std::to_string(height));
}

// Returns only when the resizing is over. The search leaves out --onlyvisible to find a window
// still hidden, and needs no window_. With seconds = 2, the resizing lasts 2 seconds and search
// and resizing together at most 22. The loop is quoted twice because it passes through nested
// shells, and only the innermost may expand $w.
void WindowedGame::keepResizing(int width, int height, double seconds) {
    const std::string search = "xdotool search --name '^Contraband$'";
    const std::string resizing = "while :; do for w in $(" + search +
                                 "); do xdotool windowsize $w " + std::to_string(width) + " " +
                                 std::to_string(height) + "; done; done";
    run("timeout " + std::to_string(kStartSeconds + seconds) + " sh -c " +
        shellQuote("until " + search + " >/dev/null; do :; done; timeout " +
                   std::to_string(seconds) + " sh -c " + shellQuote(resizing)));
}

std::string WindowedGame::title() {
    return run("timeout 10 xdotool getwindowname " + window_);
}

// Holds what the game has written so far to both its streams; empty while there is no file.
std::string WindowedGame::output() const {
    std::ifstream in(fs::path(runFolder_) / "window.out", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::optional<Screenshot> WindowedGame::screenshot() {
    const fs::path file = fs::path(runFolder_) / "window.ppm";
    // Otherwise a failed import would leave the previous picture to be taken for a new one.
    fs::remove(file);
    // import can hang on a busy X server; a later attempt takes over.
    run("timeout 10 import -window " + window_ + " -depth 8 " + shellQuote("ppm:" + file.string()));
    return readPpm(file);
}

// Tries again until a screenshot matches, since drawing lags behind the keys. `placed` gets the
// size of each shot, so the area follows a resize. On giving up it returns the last count, or -1
// if nothing could be compared.
int WindowedGame::differingPixelsOnceSettled(const RunResult& expected,
                                             const std::function<Area(int, int)>& placed) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kSettleSeconds);
    int differing = -1;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto shot = screenshot()) {
            differing = differingPixels(*shot, expected, placed(shot->width, shot->height));
            if (differing == 0) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return differing;
}

// Signals the game alone, so that the server stays up while the game closes. Without a game
// gamePid_ is -1, and kill would take that for every process the caller may signal.
void WindowedGame::requestQuit(int signal) {
    // SDL turns the signal into the same quit request as closing the window.
    if (gamePid_ > 0) kill(gamePid_, signal);
}

void WindowedGame::hangUp() {
    requestQuit(SIGHUP);
}

// xvfb-run ends with the status of the command it ran, so waiting for it gives the game's. The
// result is empty if the game still runs after `seconds`, and -1 if a signal ended xvfb-run. A
// child can be reaped only once, so later calls return the kept status at once.
std::optional<int> WindowedGame::waitForExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!status_) {
        int raw = 0;
        if (waitpid(serverPid_, &raw, WNOHANG) == serverPid_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    return status_;
}

}  // namespace contraband::test
