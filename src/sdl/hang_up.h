#pragma once
// A hang-up (the terminal that started the game went, the session ended)
// closes the window as SDL's own SIGTERM does, so that the game leaves by its
// usual way out, a replay's private folder going with it, instead of being
// killed where it stands.

#include <memory>

namespace contraband {

class HangUpClosesWindow {
  public:
    // After SDL has taken SIGTERM; nothing when it has not, or when hang-ups
    // are ignored (nohup).
    HangUpClosesWindow();
    // Before SDL gives SIGTERM back.
    ~HangUpClosesWindow();
    HangUpClosesWindow(const HangUpClosesWindow&) = delete;
    HangUpClosesWindow& operator=(const HangUpClosesWindow&) = delete;

  private:
    // The system's way of hearing a hang-up as it was before, while it is
    // replaced: one file per system (hang_up.cpp, hang_up_windows.cpp).
    struct Previous;
    std::unique_ptr<Previous> previous_;
};

}  // namespace contraband
