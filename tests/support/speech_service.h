#pragma once
// A speech-dispatcher of the test's own, whose output module writes each
// sentence it would say into a file instead of speaking it: what the game says
// is heard as a player would hear it, with no sound card.

#include <filesystem>
#include <string>

namespace contraband::test {

bool hasSpeechDispatcher();

class SpeechService {
  public:
    // Starts the service with its files in `folder`; ready() tells whether it came up.
    explicit SpeechService(std::filesystem::path folder);
    ~SpeechService();
    SpeechService(const SpeechService&) = delete;
    SpeechService& operator=(const SpeechService&) = delete;

    std::string socket() const { return (folder_ / "socket").string(); }
    bool ready() const;
    // Sends the service `signal` and waits until it takes no more connections.
    void stop(int signal) const;

    // All said so far, the sentences one space apart.
    std::string heard() const;
    // Waits until `text` has been said; gives all that was said by then.
    std::string waitToHear(const std::string& text) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace contraband::test
