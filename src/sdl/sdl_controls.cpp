#include "sdl/sdl_controls.h"

#include "sdl/sdl_screen.h"
#include "sdl/sdl_tones.h"

namespace contraband {

SdlControls::SdlControls(WindowControls controls, SdlScreen& screen, SdlTones& tones)
    : controls_(std::move(controls)),
      screen_(screen),
      tones_(tones),
      windowScale_(screen.windowedScale()) {
    tones_.setLevel(controls_.settings.volume, controls_.settings.mute);
}

void SdlControls::act(SdlKeys::Action action) {
    PlayerSettings& settings = controls_.settings;
    switch (action) {
        case SdlKeys::Action::None:
            return;
        case SdlKeys::Action::ToggleFullscreen:
            screen_.toggleFullscreen();
            settings.fullscreen = screen_.fullscreen();
            changed();
            return;
        case SdlKeys::Action::ToggleMute:
            settings.mute = !settings.mute;
            tones_.setLevel(settings.volume, settings.mute);
            changed();
            return;
        // The program around the window speaks; the window only keeps the setting.
        case SdlKeys::Action::ToggleSpeech:
            settings.speech = !settings.speech;
            changed();
            return;
        case SdlKeys::Action::Screenshot:
            if (const Frame frame = screen_.frameOnShow();
                frame.width > 0 && controls_.saveScreenshot)
                controls_.saveScreenshot(frame);
            return;
    }
}

// On the full screen the size is the desktop's, not a scale the player chose.
// A window opened smaller than the settings say, to fit the display, keeps
// their scale until the player gives it another.
void SdlControls::resized() {
    if (screen_.fullscreen()) return;
    const int scale = screen_.windowScale();
    if (scale == windowScale_) return;
    windowScale_ = scale;
    if (scale == controls_.settings.windowScale) return;
    controls_.settings.windowScale = scale;
    changed();
}

void SdlControls::changed() {
    if (controls_.settingsChanged) controls_.settingsChanged(controls_.settings);
}

}  // namespace contraband
