// The window's speech when speech-dispatcher goes away or never answers: the
// game plays on in silence and says so once.

#include "speech/speech_dispatcher.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/scenario.h"
#include "support/speech_service.h"

namespace contraband::test {
namespace {

// The lines of warning the game was given, from the talking threads.
class Warnings {
  public:
    std::function<void(const std::string&)> sink() {
        return [this](const std::string& line) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
    }
    std::vector<std::string> lines() {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The service the client library finds, for the life of the object.
class SpeechAddress {
  public:
    explicit SpeechAddress(const std::string& socket) {
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
    }
    ~SpeechAddress() { unsetenv("SPEECHD_ADDRESS"); }
    SpeechAddress(const SpeechAddress&) = delete;
    SpeechAddress& operator=(const SpeechAddress&) = delete;
};

// Speaks a line at a time, as the screens would, until a warning comes or
// long past any wait the game allows itself.
std::vector<std::string> speakUntilWarned(SpeechDispatcher& speech, Warnings& warnings) {
    for (int line = 0; line < 300 && warnings.lines().empty(); ++line) {
        speech.speak("Line " + std::to_string(line) + ".", line % 5 == 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Some more screens: no second warning.
    for (int line = 0; line < 10; ++line) {
        speech.speak("After " + std::to_string(line) + ".", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return warnings.lines();
}

// The service stopped or killed mid-game: the library's next write meets a
// closed connection, which once ended the game with SIGPIPE (status 141).
TEST(SpeechDispatcher, AServiceThatGoesAwayLeavesTheGameInSilenceSayingSoOnce) {
    if (!hasSpeechDispatcher()) GTEST_SKIP() << "speech-dispatcher missing";
    for (const int signal : {SIGTERM, SIGKILL}) {
        GameFolder folder;
        SpeechService service(folder.runFolder() / "speechd");
        ASSERT_TRUE(service.ready()) << "the test's speech-dispatcher did not start";
        SpeechAddress address(service.socket());
        Warnings warnings;
        SpeechDispatcher speech(true, warnings.sink());
        speech.speak("Before.", true);
        ASSERT_NE(service.waitToHear("Before.").find("Before."), std::string::npos);
        service.stop(signal);
        EXPECT_EQ(speakUntilWarned(speech, warnings),
                  std::vector<std::string>{"speech stopped: speech-dispatcher stopped answering; "
                                           "the game goes on without"})
            << "signal " << signal;
    }
}

// A service that takes the connection and never answers is given up after a
// while, as one that is not there; the game's end does not wait on it.
TEST(SpeechDispatcher, AServiceThatNeverAnswersIsGivenUpSayingSoOnce) {
    GameFolder folder;
    std::filesystem::create_directories(folder.runFolder());
    const std::string socketPath = (folder.runFolder() / "silent").string();
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::strncpy(where.sun_path, socketPath.c_str(), sizeof where.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    SpeechAddress address(socketPath);
    Warnings warnings;
    {
        SpeechDispatcher speech(true, warnings.sink());
        EXPECT_EQ(speakUntilWarned(speech, warnings),
                  std::vector<std::string>{"no speech is available: speech-dispatcher does not "
                                           "answer; the game goes on without"});
    }
    close(listener);
}

}  // namespace
}  // namespace contraband::test
