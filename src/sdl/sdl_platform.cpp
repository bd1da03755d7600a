#include "sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

#include "platform/clocks.h"
#include "platform/number_wheel.h"
#include "sdl/hang_up.h"
#include "sdl/sdl_controls.h"
#include "sdl/sdl_keys.h"
#include "sdl/sdl_quiet.h"
#include "sdl/sdl_screen.h"
#include "sdl/sdl_tones.h"
#include "sdl/video_driver.h"

namespace contraband {
namespace {

// The longest single sleep; a longer wait is made of several.
constexpr double kLongestSleepSeconds = 3600;
// The window's class, which the desktop entry names (StartupWMClass) so that a
// dock shows the window as the menu's game. SDL would take the program's file name.
constexpr const char* kWindowClass = "contraband";

// Owns SDL itself, so that it is shut down after everything that used it.
struct SdlSession {
    explicit SdlSession(bool chatty) : verbose(chatty) {
        if (verbose) SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
        const QuietStderr quiet(verbose);
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        if (started) hangUp = std::make_unique<HangUpClosesWindow>();
    }
    ~SdlSession() {
        hangUp.reset();
        const QuietStderr quiet(verbose);
        SDL_Quit();
    }
    bool verbose;
    bool started = false;
    std::unique_ptr<HangUpClosesWindow> hangUp;
};

class SdlPlatform final : public Platform {
  public:
    SdlPlatform(std::unique_ptr<SdlSession> session, std::unique_ptr<SdlScreen> screen,
                std::uint32_t tonesEnded, const WindowControls& controls)
        : session_(std::move(session)),
          screen_(std::move(screen)),
          tones_(tonesEnded),
          controls_(controls, *screen_, tones_) {}

    void present(const Frame& frame) override { screen_->show(frame); }
    void showStatus(std::string_view text) override { screen_->showStatus(text); }
    void declareKeys(const KeyWait& wait) override {
        wait_ = wait;
        if (wait.kind == WaitKind::TypedNumber) wheel_.startLine();
        sendPress();
    }

    std::optional<std::uint8_t> pollKeyByte() override {
        takeEvents();
        const std::optional<std::uint8_t> key = keys_.take();
        if (key && wait_.kind == WaitKind::TypedNumber) wheel_.took(*key);
        return key;
    }

    // A player can always press another key.
    bool keysExhausted() const override { return false; }
    bool closed() const override { return closed_; }

    void discardPendingKeys() override {
        takeEvents();
        keys_.clear();
        presses_.clear();
        notches_ = 0;
    }

    void startTone(double hertz, double seconds) override { tones_.start(hertz, seconds); }
    double toneSecondsLeft() override { return tones_.secondsLeft(); }

    double timeOfDay() override { return localTimeOfDay(); }

    double monotonicSeconds() override { return steadySeconds(); }

    void idle(double maxSeconds) override;

  private:
    void takeEvents();
    void handle(const SDL_Event& event);
    void press(int windowX, int windowY);
    void turnWheel(const SDL_MouseWheelEvent& wheel);
    void sendPress();

    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<SdlScreen> screen_;
    SdlTones tones_;
    SdlKeys keys_;
    SdlControls controls_;
    bool closed_ = false;
    KeyWait wait_;  // the keys of the wait on: a click sends one of them
    // Clicks on the picture not yet taken by a wait, as pixels of the frame.
    std::deque<std::pair<int, int>> presses_;
    NumberWheel wheel_;  // the typed number as the game took it, for the mouse wheel
    int notches_ = 0;    // wheel notches at a typed number not yet typed
};

// Returns as soon as a key arrives, the tones that were playing end or the
// window is closed. Keys
// already waiting do not cut the sleep short, so a pause still lasts while the
// player types ahead.
void SdlPlatform::idle(double maxSeconds) {
    const double deadline = steadySeconds() + std::max(0.0, maxSeconds);
    const std::size_t keysBefore = keys_.size();
    const bool tonesPlaying = tones_.secondsLeft() > 0;
    for (;;) {
        tones_.pauseWhenSilent();
        double sleep = deadline - steadySeconds();
        if (tonesPlaying && !tones_.audible()) sleep = std::min(sleep, tones_.secondsLeft());
        if (sleep <= 0) return;
        const int milliseconds =
            static_cast<int>(std::ceil(std::min(sleep, kLongestSleepSeconds) * 1000));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, milliseconds) != 0) {
            handle(event);
            takeEvents();
        }
        if (closed_ || keys_.size() > keysBefore) return;
        if (tonesPlaying && tones_.secondsLeft() <= 0) return;
    }
}

// A click on the picture is the key of the box under it, or the key the wait
// wants on a screen without boxes; it goes into the key queue like a typed key.
// A click made ahead, while the game draws or a key is still unread, counts for
// the wait that comes next, as a key typed ahead would.
void SdlPlatform::press(int windowX, int windowY) {
    if (const auto point = screen_->framePoint(windowX, windowY)) presses_.push_back(*point);
    sendPress();
}

void SdlPlatform::sendPress() {
    while (wait_.kind != WaitKind::None && keys_.size() == 0 && !presses_.empty()) {
        const auto [x, y] = presses_.front();
        presses_.pop_front();
        if (const auto key = keyOfPress(wait_, x, y)) keys_.push(*key);
    }
    // The wheel's notches are typed once the game has taken every key before
    // them, so that they turn the number the line shows.
    if (wait_.kind == WaitKind::TypedNumber && keys_.size() == 0 && notches_ != 0) {
        for (const char key : wheel_.turned(notches_)) keys_.push(static_cast<std::uint8_t>(key));
        notches_ = 0;
    }
}

// At a typed number, the wheel turns the number: a mouse is enough to buy and
// sell. A wheel elsewhere does nothing, as it did before.
void SdlPlatform::turnWheel(const SDL_MouseWheelEvent& wheel) {
    if (wait_.kind != WaitKind::TypedNumber) return;
    notches_ += wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    sendPress();
}

void SdlPlatform::takeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void SdlPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            controls_.act(keys_.handle(event));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            turnWheel(event.wheel);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                screen_->redraw();
            }
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) controls_.resized();
            break;
        case SDL_RENDER_DEVICE_RESET:
            screen_->rebuild();
            break;
        case SDL_AUDIODEVICEREMOVED:
            if (event.adevice.iscapture == 0) tones_.deviceRemoved(event.adevice.which);
            break;
        default:
            break;
    }
}

}  // namespace

std::unique_ptr<Platform> makeSdlPlatform(const WindowControls& controls, std::string& error) {
    if (!chooseVideoDriver(error)) return nullptr;
    auto session = std::make_unique<SdlSession>(controls.verbose);
    if (!session->started) {
        error = std::string("cannot start SDL: ") + SDL_GetError() +
                "; --headless runs the game without a window";
        return nullptr;
    }
    if (!videoDriverShows(error)) return nullptr;
    const QuietStderr quiet(controls.verbose);
    auto screen = SdlScreen::open(controls.settings, controls.verbose, error);
    if (!screen) return nullptr;
    const std::uint32_t tonesEnded = SDL_RegisterEvents(1);
    return std::make_unique<SdlPlatform>(std::move(session), std::move(screen), tonesEnded,
                                         controls);
}

}  // namespace contraband
