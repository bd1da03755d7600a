// Contraband in a web page: the same game over the browser's canvas, keys,
// WebAudio and storage. The page (web/index.html) loads it and offers to start
// again once it has ended.

#include <cstdio>
#include <exception>
#include <string>

#include "flow/game_session.h"
#include "web/web_platform.h"
#include "web/web_speech.h"

int main() {
    using namespace contraband;
    WebPlatform platform;
    WebSpeech speech;
    GameSession session(platform);
    session.game().console.narrator.setSink(&speech);
    std::string report;
    try {
        const Ending end = session.play();
        if (end.kind == Ending::Kind::Error) report = end.error;
    } catch (const std::exception& e) {
        report = e.what();
        std::fprintf(stderr, "contraband: %s\n", e.what());
    }
    // The closing text screen stays on the page, as it stayed on the monitor.
    session.game().console.text.present();
    platform.ended(report);
    return 0;
}
