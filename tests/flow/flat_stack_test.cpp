#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "platform/platform_decorator.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// Passes everything on to the scripted platform and notes how deep the stack
// stands each time the game looks for a key.
class StackProbe final : public PlatformDecorator {
  public:
    StackProbe(Platform& inner, std::uintptr_t base) : PlatformDecorator(inner), base_(base) {}

    std::size_t deepest() const { return deepest_; }

    std::optional<std::uint8_t> pollKeyByte() override {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        deepest_ = std::max<std::size_t>(deepest_, base_ - here);
        return inner().pollKeyByte();
    }

  private:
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
    GameSession session(probe);
    EXPECT_EQ(session.play().kind, Ending::Kind::Quit);
    EXPECT_TRUE(scripted.keysExhausted()) << "the run ended before its keys";
    EXPECT_EQ(session.game().display.mode, ScreenMode::Text);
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
