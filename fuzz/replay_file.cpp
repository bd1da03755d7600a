// A recording holding anything at all. What parses must write back to lines that
// parse to the same keys and readings, and the whole game must play it to its end
// headless, as a recording made by another build would be played.

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fuzz_support.h"
#include "replay/replay_platform.h"

using namespace contraband;

namespace {

bool sameEvents(const Recording& a, const Recording& b) {
    if (a.keys.size() != b.keys.size() || a.readings.size() != b.readings.size() ||
        a.version != b.version || a.dealerFile != b.dealerFile)
        return false;
    for (std::size_t i = 0; i < a.keys.size(); ++i)
        if (a.keys[i].byte != b.keys[i].byte) return false;
    for (std::size_t i = 0; i < a.readings.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a.readings[i]) !=
            std::bit_cast<std::uint64_t>(b.readings[i]))
            return false;
    return true;
}

// The whole game on the recording's keys and readings, nothing else to read.
struct ReplayedGame {
    explicit ReplayedGame(Recording recording)
        : platform(std::make_unique<HeadlessPlatform>(std::vector<std::uint8_t>{}, 36000.0),
                   std::move(recording), Pace::AtOnce),
          session(platform) {}

    ReplayPlatform platform;
    GameSession session;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder(true);
    LoadedRecording loaded = parseRecording(fuzz::textOf(data, size), "fuzz");
    if (!loaded.recording) {
        if (loaded.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const LoadedRecording again = parseRecording(recordingText(*loaded.recording), "again");
    if (!again.recording || !sameEvents(*loaded.recording, *again.recording)) std::abort();

    // The game plays against the dealer file a recording carries, as a replay does.
    const Recording& r = *loaded.recording;
    std::filesystem::remove("dealers.dat");
    if (!r.carriesDealerFile() || r.dealerFile)
        fuzz::writeFile("dealers.dat", r.dealerFile.value_or(""));
    auto game = std::make_unique<ReplayedGame>(std::move(*loaded.recording));
    game->session.play();
    return 0;
}
