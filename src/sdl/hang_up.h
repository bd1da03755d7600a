#pragma once
// A hang-up (the terminal that started the game went, the session ended)
// closes the window as SDL's own SIGTERM does, so that the game leaves by its
// usual way out, a replay's private folder going with it, instead of being
// killed where it stands.

#include <csignal>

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
    bool taken_ = false;
    struct sigaction previous_ {};
};

}  // namespace contraband
