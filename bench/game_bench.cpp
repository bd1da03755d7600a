// The whole game on virtual time: what the screens themselves cost, with no
// waiting, from the title through a full game to the promoted save.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "replay/replay_platform.h"
#include "support/readings.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;

// A game folder with the generated data and an empty dealer file.
fs::path makeGameFolder() {
    const fs::path folder = fs::temp_directory_path() / "contraband-bench-game";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(CONTRABAND_DATA_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder;
}

// Title, a new dealer, twenty-one journeys between Miami and Tokyo (the "x"
// answers a raid's verdict), the end-of-game message and the save; the clock
// readings give two raids that halve the money and ruin nobody.
Recording fullGameRecording() {
    std::string keys = "xxsbob\ry";
    for (int i = 0; i < 21; ++i) keys += i % 2 == 0 ? "tbx" : "tax";
    keys += "x";
    Recording recording;
    for (const char key : keys) recording.keys.push_back({0, std::uint8_t(key)});
    test::Readings readings;
    readings.rankCode().prices();
    for (int i = 0; i < 20; ++i)
        readings.journey(i == 3 || i == 12 ? std::optional(RaidOutcome::MoneyHalved)
                                           : test::kNoRaid);
    recording.readings = readings.values();
    return recording;
}

void fullGame(benchmark::State& state) {
    const fs::path folder = makeGameFolder();
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const Recording recording = fullGameRecording();
    for (auto _ : state) {
        std::ofstream("dealers.dat", std::ios::trunc).flush();
        ReplayPlatform platform(std::make_unique<HeadlessPlatform>(std::vector<std::uint8_t>{}, 0),
                                recording, Pace::AtOnce);
        GameSession session(platform);
        session.play();
        const GameState& end = session.game().state;
        if (end.pictureName != "main") state.SkipWithError("the game did not reach its end");
        if (end.money != 25) state.SkipWithError("the raids did not halve the money twice");
        benchmark::DoNotOptimize(end.money);
    }
    fs::current_path(previous);
    fs::remove_all(folder);
}
BENCHMARK(fullGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contraband
