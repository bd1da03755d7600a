// The game's front door: every way a game ends comes back as its ending, to a
// caller of the session and, through the program, as the dump's exit and the
// exit status.

#include "flow/game_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "platform/platform_decorator.h"
#include "registry/dealer_file.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// The key script's bytes: the scripts here use no escape but \r.
std::vector<std::uint8_t> keyBytes(std::string script) {
    for (std::size_t at = script.find("\\r"); at != std::string::npos; at = script.find("\\r"))
        script.replace(at, 2, "\r");
    return {script.begin(), script.end()};
}

struct EndingCase {
    const char* what;
    std::string keys;                    // the command line's escapes
    std::optional<std::string> dealers;  // the dealer file; none: missing
    Ending::Kind kind;
    int status;
    std::string error;
    const char* exitName;  // in the dump
    ScreenMode modeLeft;
};

TEST(FrontDoor, EachWayAGameEndsComesBackAsItsEnding) {
    using enum Ending::Kind;
    const EndingCase cases[] = {
        {"the player quits", "xxqx", "", Quit, 0, "", "quit", ScreenMode::Text},
        {"the keys run out", "xxs", "", KeysExhausted, 0, "", "keys-exhausted",
         ScreenMode::Graphics320},
        {"no dealer file", "xxssmith\\r", std::nullopt, Error, 1, "File not found", "error",
         ScreenMode::Graphics320},
        {"a dealer on file without a rank", "xxssmith\\r", "\"SMITH\",\"short\",7\r\n", Error, 1,
         "ERROR IN FILE!!!", "error", ScreenMode::Text},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder;
        if (c.dealers)
            folder.write(kDealerFileName, *c.dealers);
        else
            folder.remove(kDealerFileName);
        {
            InGameFolder inFolder(folder);
            HeadlessPlatform platform(keyBytes(c.keys), 36000);
            GameSession session(platform);
            testing::internal::CaptureStderr();
            const Ending end = session.play();
            const std::string told = testing::internal::GetCapturedStderr();
            EXPECT_EQ(end.kind, c.kind);
            EXPECT_EQ(end.status, c.status);
            EXPECT_EQ(end.error, c.error);
            EXPECT_EQ(told.empty(), c.kind != Error) << told;
            EXPECT_EQ(session.game().display.mode, c.modeLeft) << "the game as its end left it";
        }
        const RunResult run = runScript(folder, c.keys);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.exit(), c.exitName);
        if (c.kind == Error) {
            EXPECT_EQ(run.dump["error"].string(), c.error);
        }
    }
}

// A window closed while the game waits for a key.
class ClosedOnceKeysRunOut final : public PlatformDecorator {
  public:
    using PlatformDecorator::PlatformDecorator;
    bool closed() const override { return inner().keysExhausted(); }
};

TEST(FrontDoor, AClosedWindowEndsTheGameWithoutAnError) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    HeadlessPlatform scripted(keyBytes("xx"), 36000);
    ClosedOnceKeysRunOut platform(scripted);
    GameSession session(platform);
    const Ending end = session.play();
    EXPECT_EQ(end.kind, Ending::Kind::WindowClosed);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.error, "");
    // The same session plays on: a part that returns ends as a quit.
    int played = 0;
    EXPECT_EQ(session.play([&](Game&) { ++played; }).kind, Ending::Kind::Quit);
    EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace contraband::test
