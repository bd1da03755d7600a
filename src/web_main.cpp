// Contraband in a web page: the same game over the browser's canvas, keys,
// WebAudio and storage. The page (web/index.html) loads it and offers to start
// again once it has ended.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "flow/screens.h"
#include "game/random.h"
#include "presentation/program_end.h"
#include "web/web_platform.h"

int main() {
    using namespace contraband;
    WebPlatform platform;
    ClockSeededRandom random([&platform] { return platform.timeOfDay(); });
    // The display is large: kept off the stack.
    auto game = std::make_unique<Game>(platform, random);
    std::string report;
    try {
        runGame(*game);
    } catch (const ProgramEnd& end) {
        if (end.kind == ProgramEnd::Kind::Error) report = end.error;
    } catch (const std::exception& e) {
        report = e.what();
        std::fprintf(stderr, "contraband: %s\n", e.what());
    }
    // The closing text screen stays on the page, as it stayed on the monitor.
    game->console.present();
    platform.ended(report);
    return 0;
}
