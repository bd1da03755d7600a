// Speech in the window, heard as a player would hear it: the game talks to a
// speech-dispatcher of the test's own, whose output module writes each sentence
// it would say into a file instead of speaking it.

#include <gtest/gtest.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): POSIX kill(), not C's
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "windowed_game.h"

namespace fs = std::filesystem;

namespace contraband::test {
namespace {

bool hasSpeechDispatcher() {
    return std::system("command -v speech-dispatcher >/dev/null 2>&1") == 0;
}

bool accepts(const fs::path& socketPath) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

class SpeechService {
  public:
    explicit SpeechService(fs::path folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_ / "conf" / "modules");
        fs::create_directories(folder_ / "home");
        fs::create_directories(folder_ / "log");
        std::ofstream(folder_ / "conf" / "speechd.conf")
            << "AddModule \"capture\" \"sd_generic\" \"capture.conf\"\n"
               "DefaultModule capture\nAudioOutputMethod \"libao\"\n";
        std::ofstream(folder_ / "conf" / "modules" / "capture.conf")
            << R"(GenericExecuteSynth "printf '%s\\n' \'$DATA\' >> )"
            << (folder_ / "heard").string()
            << "\"\nGenericCmdDependency \"printf\"\nAddVoice \"en\" \"MALE1\" \"x\"\n";
        // No sound card: the audio library writes nowhere.
        std::ofstream(folder_ / "home" / ".libao") << "default_driver=null\n";
        const std::string command = "cd " + shellQuote(folder_.string()) +
                                    " && HOME=" + shellQuote((folder_ / "home").string()) +
                                    " speech-dispatcher -s -C conf -S " + shellQuote(socket()) +
                                    " -t 120 -L log -P pid >/dev/null 2>&1 &";
        if (std::system(command.c_str()) != 0) return;
        for (int tries = 0; tries < 100 && !accepts(socket()); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~SpeechService() {
        pid_t pid = 0;
        if (std::ifstream(folder_ / "pid") >> pid && pid > 0) kill(pid, SIGTERM);
    }
    SpeechService(const SpeechService&) = delete;
    SpeechService& operator=(const SpeechService&) = delete;

    std::string socket() const { return (folder_ / "socket").string(); }
    bool ready() const { return accepts(socket()); }

    // All said so far, the sentences one space apart.
    std::string heard() const {
        std::string text;
        for (const char c : fileBytes(folder_ / "heard")) {
            const char next = c == '\n' ? ' ' : c;
            if (next != ' ' || (!text.empty() && text.back() != ' ')) text += next;
        }
        return text;
    }
    // Waits until `text` has been said; gives all that was said by then.
    std::string waitToHear(const std::string& text) const {
        for (int tries = 0; tries < 150; ++tries) {
            if (std::string said = heard(); said.find(text) != std::string::npos) return said;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return heard();
    }

  private:
    fs::path folder_;
};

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

const std::string kCityKeys =
    "t, Travel. h, Help. i, Inventory. q, Quit. d, Drugs. c, Cigs. o, Others. b, Beer.";
const std::string kTravelKeys = "a, Miami. b, Tokyo. c, New York. d, Montreal.";

// From the title to the city by ear, then Alt+S off and on again: nothing is
// said while it is off, and F1 then says the screen that came meanwhile.
TEST(WindowSpeech, SaysTheScreensAndAltSSwitchesIt) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    if (!hasSpeechDispatcher()) GTEST_SKIP() << "speech-dispatcher missing";
    GameFolder folder;
    SpeechService speech(folder.runFolder() / "speechd");
    ASSERT_TRUE(speech.ready()) << "the test's speech-dispatcher did not start";
    WindowedGame game(
        folder, "SDL_AUDIODRIVER=dummy SPEECHD_ADDRESS=unix_socket:" + speech.socket(), "--speech");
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
        {"y", {"Miami: a striped sun", kCityKeys}},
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
