#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/screens.h"
#include "headless/headless_platform.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// Passes everything on to the scripted platform and notes how deep the stack
// stands each time the game looks for a key.
class StackProbe final : public Platform {
  public:
    StackProbe(Platform& inner, std::uintptr_t base) : inner_(inner), base_(base) {}

    std::size_t deepest() const { return deepest_; }

    std::optional<std::uint8_t> pollKeyByte() override {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        deepest_ = std::max<std::size_t>(deepest_, base_ - here);
        return inner_.pollKeyByte();
    }
    void present(const Frame& frame) override { inner_.present(frame); }
    void showStatus(std::string_view text) override { inner_.showStatus(text); }
    bool keysExhausted() const override { return inner_.keysExhausted(); }
    bool closed() const override { return inner_.closed(); }
    void discardPendingKeys() override { inner_.discardPendingKeys(); }
    void startTone(double hertz, double seconds) override { inner_.startTone(hertz, seconds); }
    double toneSecondsLeft() override { return inner_.toneSecondsLeft(); }
    double timeOfDay() override { return inner_.timeOfDay(); }
    double monotonicSeconds() override { return inner_.monotonicSeconds(); }
    void idle(double maxSeconds) override { inner_.idle(maxSeconds); }

  private:
    Platform& inner_;
    std::uintptr_t base_;
    std::size_t deepest_ = 0;
};

// Visits the about screen `visits` times from the main menu and leaves the
// program; gives the deepest stack seen at any key.
std::size_t deepestStackOverVisits(int visits) {
    std::string keys = "xx";
    for (int i = 0; i < visits; ++i) keys += "ax";
    keys += "qx";
    HeadlessPlatform scripted(std::vector<std::uint8_t>(keys.begin(), keys.end()), 36000.0);
    StackProbe probe(scripted, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    ClockSeededRandom random([&] { return probe.timeOfDay(); });
    auto game = std::make_unique<Game>(probe, random);
    runGame(*game);
    EXPECT_TRUE(scripted.keysExhausted()) << "the run ended before its keys";
    EXPECT_EQ(game->display.mode, ScreenMode::Text);
    return probe.deepest();
}

TEST(ScreenLoop, ThousandsOfScreenChangesKeepTheStackFlat) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    const std::size_t few = deepestStackOverVisits(2);
    const std::size_t many = deepestStackOverVisits(2000);
    EXPECT_GT(few, 0u);
    // A screen that entered the next one itself would sink the stack with every visit.
    EXPECT_EQ(many, few);
}

}  // namespace
}  // namespace contraband::test
