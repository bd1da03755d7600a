// The title's fade timed in the real window: "misc" faded in from black, as at
// start-up, five times; prints each length in seconds. Run in a game folder.

#include <chrono>
#include <cstdio>
#include <thread>

#include "flow/game_session.h"
#include "platform/clocks.h"
#include "sdl/sdl_platform.h"

int main() {
    using namespace contraband;
    std::string error;
    const std::unique_ptr<Platform> platform = makeSdlPlatform(WindowControls{}, error);
    if (!platform) {
        std::fprintf(stderr, "fade_in_window: %s\n", error.c_str());
        return 1;
    }
    GameSession session(*platform);
    const Ending end = session.play([](Game& g) {
        g.console.text.setScreenMode(ScreenMode::Graphics320);
        for (int run = 0; run < 5; ++run) {
            g.state.pictureName = "misc";
            g.pictures.blackoutPalette();
            g.pictures.showPicture();
            g.console.text.present();
            // Longer than timed waits may lie apart, so the fade keeps no schedule from before.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const double start = steadySeconds();
            g.pictures.fadeInPalette();
            g.console.text.present();
            std::printf("%.4f\n", steadySeconds() - start);
        }
    });
    if (end.kind != Ending::Kind::Quit) {
        std::fprintf(stderr, "fade_in_window: %s\n", end.error.c_str());
        return 1;
    }
    return 0;
}
