#pragma once
// The window's own controls, which the game never sees: full screen (Alt+Enter),
// sound on and off (Alt+M), speech on and off (Alt+S), screenshots (F12), and
// the window's size.

#include "sdl/sdl_keys.h"
#include "sdl/window_controls.h"

namespace contraband {

class SdlScreen;
class SdlTones;

class SdlControls {
  public:
    SdlControls(WindowControls controls, SdlScreen& screen, SdlTones& tones);

    void act(SdlKeys::Action action);
    // The window's size changed, by the player or by the desktop.
    void resized();

  private:
    void changed();

    WindowControls controls_;
    SdlScreen& screen_;
    SdlTones& tones_;
    int windowScale_;  // the window's scale as last seen
};

}  // namespace contraband
