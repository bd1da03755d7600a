// Speech in the window, heard as a player would hear it: the game talks to a
// speech-dispatcher of the test's own (support/speech_service.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "support/speech_service.h"
#include "windowed_game.h"

namespace contraband::test {
namespace {

// Whether the texts are said in this order.
::testing::AssertionResult saidInOrder(const std::string& heard,
                                       const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
        at = heard.find(text, at);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "not heard in order: \"" << text << "\" in\n"
                                                 << heard;
        at += text.size();
    }
    return ::testing::AssertionSuccess();
}

// The game in its window with --speech, speaking through the test's own service.
struct SpeakingWindow {
    GameFolder folder;
    SpeechService speech{folder.runFolder() / "speechd"};
    WindowedGame game{
        folder, "SDL_AUDIODRIVER=dummy SPEECHD_ADDRESS=unix_socket:" + speech.socket(), "--speech"};
};

const std::string kCityKeys =
    "t, Travel. h, Help. i, Inventory. q, Quit. d, Drugs. c, Cigs. o, Others. b, Beer.";
const std::string kTravelKeys = "a, Miami. b, Tokyo. c, New York. d, Montreal.";

// From the title to the city by ear, then Alt+S off and on again: nothing is
// said while it is off, and F1 then says the screen that came meanwhile.
TEST(WindowSpeech, SaysTheScreensAndAltSSwitchesIt) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    if (!hasSpeechDispatcher()) GTEST_SKIP() << "speech-dispatcher missing";
    SpeakingWindow window;
    auto& [folder, speech, game] = window;
    ASSERT_TRUE(speech.ready()) << "the test's speech-dispatcher did not start";
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    EXPECT_TRUE(saidInOrder(speech.waitToHear("Any key to continue."),
                            {"Contraband.", "Any key to continue."}));

    // A key at a time, each once its screen has been heard: a new screen cuts
    // short what is still being said of the one before.
    const struct {
        const char* keys;
        std::vector<std::string> heard;
    } steps[] = {
        {"x", {"Buy low, sell high!"}},
        {"space", {"Main menu: a dealer waits", "s, Start a game. a, About."}},
        {"s", {"Enter Your dealer's name ->", "Type, then Enter."}},
        {"s m i t h", {"s m i t h"}},
        {"Return",
         {"Dealer not Found...", "Dou you want SMITH to be a new dealer? (y/n)", "y, Yes. n, No."}},
        {"y", {"Miami: a striped sun", "In Miami, with 100 dollars and 20 moves left.", kCityKeys}},
    };
    for (const auto& step : steps) {
        const std::size_t before = speech.heard().size();
        game.press(step.keys);
        EXPECT_TRUE(saidInOrder(speech.waitToHear(step.heard.back()).substr(before), step.heard))
            << "after " << step.keys;
    }

    game.press("alt+s");
    const std::string beforeTravel = speech.waitToHear("Speech off.");
    game.press("t");
    GameFolder scripted;
    ASSERT_EQ(game.differingPixelsOnceSettled(runScript(scripted, "xxssmith\\ryt")), 0)
        << "no travel panel";
    EXPECT_EQ(speech.heard(), beforeTravel) << "said while speech was off";
    game.press("alt+s");
    speech.waitToHear("F1 says the screen again.");
    game.press("F1");
    const std::string heard = speech.waitToHear(kTravelKeys);
    EXPECT_TRUE(saidInOrder(heard.substr(beforeTravel.size()),
                            {"Speech on. F1 says the screen again.",
                             "Travel to another city, or any other key to stay.", kTravelKeys}));
    EXPECT_NE(folder.read("settings.txt").find("speech = yes"), std::string::npos)
        << "the last switch is kept";

    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
    EXPECT_EQ(game.output(), "");
}

// speech-dispatcher killed in the middle of a game: the game plays on in
// silence and says once that speech stopped (it once died of SIGPIPE).
TEST(WindowSpeech, AServiceKilledMidGameLeavesTheGamePlayingInSilence) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    if (!hasSpeechDispatcher()) GTEST_SKIP() << "speech-dispatcher missing";
    SpeakingWindow window;
    auto& [folder, speech, game] = window;
    ASSERT_TRUE(speech.ready()) << "the test's speech-dispatcher did not start";
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    speech.waitToHear("Any key to continue.");
    speech.stop(SIGKILL);
    game.press("x space s s m i t h Return y t");
    GameFolder scripted;
    EXPECT_EQ(game.differingPixelsOnceSettled(runScript(scripted, "xxssmith\\ryt")), 0)
        << "the game did not play on";
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
    EXPECT_EQ(game.output(),
              "contraband: speech stopped: speech-dispatcher stopped answering; the game goes on "
              "without\n");
}

// Without speech-dispatcher the game plays as ever, and says so once on stderr,
// however often speech is switched on.
TEST(WindowSpeech, WithoutTheServiceTheGamePlaysOn) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    const std::string nowhere = (folder.runFolder() / "no-such-socket").string();
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy SPEECHD_ADDRESS=unix_socket:" + nowhere,
                      "--speech");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared: " << game.output();
    game.press("x space s s m i t h Return y alt+s alt+s F1 t");
    GameFolder scripted;
    EXPECT_EQ(game.differingPixelsOnceSettled(runScript(scripted, "xxssmith\\ryt")), 0)
        << "the game did not play on";
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
    const std::string output = game.output();
    EXPECT_EQ(output.rfind("contraband: no speech is available: ", 0), 0u) << output;
    EXPECT_NE(output.find(nowhere), std::string::npos) << "the reason names the socket";
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
}  // namespace contraband::test
