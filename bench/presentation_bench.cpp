// Costs of the services every screen leans on: numbers, text, pictures.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "presentation/number_format.h"

namespace contraband {
namespace {

void formatReal(benchmark::State& state) {
    float value = 0.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatNumber(value));
        value = value * 1.37f + 0.11f;
        if (value > 1e30f) value = 0.5f;
    }
}
BENCHMARK(formatReal);

// A full window of text with scrolling: the inventory and the trade dialogs at their busiest.
void printAndScroll(benchmark::State& state) {
    HeadlessPlatform platform({}, 0);
    GameSession session(platform);
    Game& g = session.game();
    g.console.text.setScreenMode(ScreenMode::Graphics320);
    for (auto _ : state) {
        for (int line = 0; line < 25; ++line)
            g.console.text.printText("How many Bottles ya wanna buy? ", true);
    }
}
BENCHMARK(printAndScroll);

// Loading a full-screen picture and its colour table, as every change of screen does.
void showPictureWithPalette(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "contraband-bench";
    std::filesystem::create_directories(folder);
    for (const char* name : {"bench.000", "bench.plt"}) {
        std::ofstream out(folder / name, std::ios::binary);
        const std::size_t length = name[6] == '0' ? 64000 : 768;
        const char header[7] = {char(0xFD),       0, char(0xA0), 0, 0, char(length & 0xFF),
                                char(length >> 8)};
        out.write(header, 7);
        out << std::string(length, '\x21');
    }
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    HeadlessPlatform platform({}, 0);
    GameSession session(platform);
    session.game().state.pictureName = "bench";
    const Ending end = session.play([&state](Game& g) {
        for (auto _ : state) g.pictures.showPictureWithPalette();
    });
    if (end.kind != Ending::Kind::Quit) state.SkipWithError(end.error.c_str());
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(showPictureWithPalette);

}  // namespace
}  // namespace contraband
