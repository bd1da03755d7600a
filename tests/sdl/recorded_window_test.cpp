// A game recorded in the real window replays headless to the same screen and
// the same dealer file: everything the window run took from outside is in the
// recording.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/options.h"
#include "replay/recording.h"
#include "support/key_scripts.h"
#include "support/readings.h"
#include "support/replay.h"
#include "windowed_game.h"

namespace contraband::test {
namespace {

namespace fs = std::filesystem;

// Waits until the recording holds `count` keys: the game has taken them all.
std::optional<Recording> recordingWithKeys(const fs::path& file, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        LoadedRecording loaded = loadRecording(file.string());
        if (loaded.recording && loaded.recording->keys.size() >= count) return loaded.recording;
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

TEST(WindowRecording, AGameRecordedInTheWindowReplaysHeadlessToTheSameScreenAndDealerFile) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder played;
    const fs::path file = played.runFolder() / "window.rec";
    WindowedGame game(played, "SDL_AUDIODRIVER=dummy", "--record " + shellQuote(file.string()));
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    // A new dealer buys an oz of pot and looks at his goods.
    game.press("x x s b o b Return y d b p 1 Return q i");
    const std::optional<Recording> recording = recordingWithKeys(file, 15);
    ASSERT_TRUE(recording) << "the window run did not take every key";
    EXPECT_EQ(recording->readings.size(), 51u) << "a rank code and the first prices";

    GameFolder replayed;
    const RunResult replay = runHeadless(replayed, "--replay " + shellQuote(file.string()));
    ASSERT_EQ(replay.exit(), "keys-exhausted");
    ASSERT_EQ(replay.row(3).substr(0, 15), " 1 Oz of Pot   ") << "the inventory";
    EXPECT_EQ(replay.state()["money"].number(), 100 - replay.state()["prices"][0].number());
    EXPECT_EQ(game.differingPixelsOnceSettled(replay), 0) << "the window shows another screen";

    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
    EXPECT_EQ(replay.dealerFile, played.read("dealers.dat"));
    EXPECT_EQ(replayed.read("dealers.dat"), "") << "a replay never changes the player's dealers";
    EXPECT_FALSE(played.read("dealers.dat").empty());
}

// Keys 5 ms apart, closer than the window draws: each must end the wait it
// falls due in, so the replay plays through at its own pace with no key from
// the player, and ends on the screen the headless replay ends on. The title's
// two keys come once it waits for each; the rest, from the main menu on, 5 ms
// apart while the game waits for them.
TEST(WindowReplay, KeysMillisecondsApartPlayThroughWithoutAKeyFromThePlayer) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    Readings readings;
    readings.rankCode().prices();
    std::string text = recordingPreamble("");
    const auto keys = parseKeyScript(kFirstGame + "dbp1\\rqi");
    ASSERT_TRUE(keys);
    for (std::size_t i = 0; i < keys->size(); ++i)
        text +=
            recordingKeyLine(i < 2 ? 1.0 + double(i) : 2.5 + 0.005 * double(i), (*keys)[i]) + "\n";
    for (const double reading : readings.values()) text += recordingTimeLine(0, reading) + "\n";

    GameFolder headless;
    const fs::path file = headless.runFolder() / "fast.rec";
    headless.write("fast.rec", text);
    fs::create_directories(headless.runFolder());
    fs::copy_file(headless.path() / "fast.rec", file);
    const RunResult expected = runHeadless(headless, "--replay fast.rec");
    ASSERT_EQ(expected.row(3).substr(0, 15), " 1 Oz of Pot   ") << "the inventory";

    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", "--replay " + shellQuote(file.string()));
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    EXPECT_EQ(game.differingPixelsOnceSettled(expected), 0) << "the replay stood still";
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
    EXPECT_EQ(folder.read("dealers.dat"), "") << "a replay never changes the player's dealers";
}

// A replay in the window whose terminal goes ends as a closed window does, and
// its private folder goes with it.
TEST(WindowReplay, AHangUpEndsItAndItsFolderGoes) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    const fs::path temporary = folder.runFolder() / "tmp";
    fs::create_directories(temporary);
    // The title's keys come late: the replay is still playing when the terminal goes.
    folder.write("late.rec", recordingPreamble("") + recordingKeyLine(60, 'x') + "\n");
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy TMPDIR=" + shellQuote(temporary.string()),
                      "--replay late.rec");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fs::is_empty(temporary) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::is_empty(temporary)) << "the replay plays in a folder of its own";
    game.hangUp();
    EXPECT_EQ(game.waitForExit(10), 0);
    EXPECT_TRUE(fs::is_empty(temporary)) << "the replay's folder is left";
}

}  // namespace
}  // namespace contraband::test
