#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "windowed_game.h"

namespace contraband::test {
namespace {

constexpr double kSampleRate = 44100;
// 0.1 of a clock tick of 1/18.2 s.
constexpr double kMenuBeepSamples = 0.1 / 18.2 * kSampleRate;

std::vector<std::int16_t> readRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    for (char bytes[2]; in.read(bytes, 2);)
        samples.push_back(std::int16_t(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8));
    return samples;
}

// The sound of one key press: tones between stretches of silence longer than a
// tenth of a second.
struct Burst {
    std::size_t start = 0;
    std::size_t end = 0;
    int toneSamples = 0;  // the samples of its tones, gaps between them left out
    int risingEdges = 0;
};

// A tone starts on the rising edge of its wave, at zero, and a sample near any
// other zero crossing may round to zero too; two zeros in a row are silence.
std::vector<Burst> bursts(const std::vector<std::int16_t>& samples) {
    const auto quiet = std::size_t(kSampleRate / 10);
    std::vector<Burst> found;
    std::size_t last = 0;  // the last sample that was not zero
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (found.empty() || i - last > quiet) found.push_back({i, i, 0, 0});
        Burst& burst = found.back();
        if (i == burst.start || i - last > 2) {
            burst.toneSamples += 2;  // with the zero it started on
        } else {
            burst.toneSamples += int(i - last);
            if (samples[last] < 0 && samples[i] > 0) ++burst.risingEdges;
        }
        burst.end = i;
        last = i;
    }
    return found;
}

std::int16_t loudest(const std::vector<std::int16_t>& samples) {
    std::int16_t peak = 0;
    for (std::int16_t s : samples) peak = std::max<std::int16_t>(peak, std::int16_t(std::abs(s)));
    return peak;
}

// Level at `hertz` relative to the level at `reference`, in dB, over a burst.
double relativeLevel(const std::vector<std::int16_t>& samples, const Burst& burst, double hertz,
                     double reference) {
    const auto level = [&](double f) {
        double re = 0;
        double im = 0;
        const auto n = double(burst.end - burst.start + 1);
        for (std::size_t i = burst.start; i <= burst.end; ++i) {
            const auto t = double(i - burst.start);
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * t / n);
            re += samples[i] * window * std::cos(2 * std::numbers::pi * f * t / kSampleRate);
            im += samples[i] * window * std::sin(2 * std::numbers::pi * f * t / kSampleRate);
        }
        return std::hypot(re, im);
    };
    return 20 * std::log10(level(hertz) / level(reference));
}

// A wrong key on the main menu beeps once; an arrow key is two keys to the
// game, so it beeps twice. Each beep must be 3000 Hz for exactly its length,
// with no overtones folded back below half the sample rate.
TEST(WindowSound, MenuBeepsAreExactAndClean) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    const auto recording = folder.runFolder() / "sound.raw";
    WindowedGame game(folder, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + recording.string());
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    game.press("x space");
    ASSERT_EQ(game.differingPixelsOnceSettled(runScript(folder, "x ")), 0) << "no main menu";
    game.press("z");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.press("Up");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.requestQuit();
    ASSERT_EQ(game.waitForExit(5), 0);

    const std::vector<std::int16_t> samples = readRecording(recording);
    const std::vector<Burst> heard = bursts(samples);
    ASSERT_EQ(heard.size(), 2u) << "one beep for z, then the two of the arrow key";
    for (std::size_t i = 0; i < 2; ++i) {
        const int beeps = int(i) + 1;
        EXPECT_NEAR(heard[i].toneSamples, beeps * kMenuBeepSamples, beeps) << "burst " << i;
        EXPECT_NEAR(heard[i].risingEdges * kSampleRate / heard[i].toneSamples, 3000, 200);
    }
    // The arrow's second beep was handed over while the first still sounded, and
    // follows it with no gap of silence.
    EXPECT_NEAR(double(heard[1].end - heard[1].start + 1), 2 * kMenuBeepSamples, 3);
    // A plain square wave at 3000 Hz folds its 9th, 11th and 13th harmonics back
    // to these frequencies, less than 23 dB under the tone.
    for (const double folded : {17100.0, 11100.0, 5100.0})
        EXPECT_LT(relativeLevel(samples, heard[0], folded, 3000), -40) << folded << " Hz";
    // Unless the player asks for more, beeps stay well below full scale.
    EXPECT_LT(loudest(samples), 32767 / 4);
}

// Started muted, a wrong key's beep is silent. Alt+M turns the sound on without
// reaching the game (an "m" on the main menu would beep), the next beep is
// heard whole at the volume asked for, and the setting is kept.
TEST(WindowSound, MuteIsSilentAndAltMTurnsTheSoundOn) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    const auto recording = folder.runFolder() / "sound.raw";
    WindowedGame game(folder, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + recording.string(),
                      "--mute --volume 100");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    game.press("x space");
    ASSERT_EQ(game.differingPixelsOnceSettled(runScript(folder, "x ")), 0) << "no main menu";
    for (const char* keys : {"z", "alt+m", "z"}) {
        game.press(keys);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    game.requestQuit();
    ASSERT_EQ(game.waitForExit(5), 0);

    const std::vector<std::int16_t> samples = readRecording(recording);
    ASSERT_GT(samples.size(), std::size_t(kSampleRate)) << "the muted device went on playing";
    const std::vector<Burst> heard = bursts(samples);
    ASSERT_EQ(heard.size(), 1u) << "only the beep after Alt+M";
    EXPECT_NEAR(heard[0].toneSamples, kMenuBeepSamples, 1);
    EXPECT_GT(loudest(samples), 32767 * 3 / 4) << "--volume 100 is near full scale";
    EXPECT_NE(folder.read("settings.txt").find("mute = no"), std::string::npos);
}

}  // namespace
}  // namespace contraband::test
