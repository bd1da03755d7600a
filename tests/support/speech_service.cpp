/*
 * Runs a private speech-dispatcher from configuration files written into one folder and reads back
 * what it was given to say. The constructor writes the files, starts the service in the background
 * and waits for its socket. From then on each utterance reaches the capture module's shell
 * command, which appends it to the file that heard() reads. Stopping goes through the pid file the
 * service writes in the same folder.
 */
#include "support/speech_service.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <utility>

#include "support/scenario.h"

namespace fs = std::filesystem;

namespace contraband::test {
namespace {

// Tries a real connection, because a socket file can exist with nobody listening on it.
bool accepts(const std::string& socketPath) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

}  // namespace

bool hasSpeechDispatcher() {
    return std::system("command -v speech-dispatcher >/dev/null 2>&1") == 0;
}

SpeechService::SpeechService(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_ / "conf" / "modules");
    fs::create_directories(folder_ / "home");
    fs::create_directories(folder_ / "log");
    std::ofstream(folder_ / "conf" / "speechd.conf")
        << "AddModule \"capture\" \"sd_generic\" \"capture.conf\"\n"
           "DefaultModule capture\nAudioOutputMethod \"libao\"\n";
    std::ofstream(folder_ / "conf" / "modules" / "capture.conf")
        << "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> " << (folder_ / "heard").string()
        << "\"\nGenericCmdDependency \"printf\"\nAddVoice \"en\" \"MALE1\" \"x\"\n";
    // No sound card: the audio library writes nowhere.
    std::ofstream(folder_ / "home" / ".libao") << "default_driver=null\n";
    // The relative names conf, log and pid depend on the cd before them, and HOME leads the audio
    // library to the .libao written above.
    const std::string command = "cd " + shellQuote(folder_.string()) +
                                " && HOME=" + shellQuote((folder_ / "home").string()) +
                                " speech-dispatcher -s -C conf -S " + shellQuote(socket()) +
                                " -t 120 -L log -P pid >/dev/null 2>&1 &";
    // With the command in the background, 0 says only that the shell launched it, not that the
    // service runs; hence the polling.
    if (std::system(command.c_str()) != 0) return;
    // Gives up silently after about 10 seconds (100 tries, 100 ms apart).
    for (int tries = 0; tries < 100 && !accepts(socket()); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

SpeechService::~SpeechService() {
    stop(SIGTERM);
}

bool SpeechService::ready() const {
    return accepts(socket());
}

void SpeechService::stop(int signal) const {
    pid_t pid = 0;
    // kill() takes 0 or a negative number as a group of processes, so such a pid must not reach
    // it.
    if (!(std::ifstream(folder_ / "pid") >> pid) || pid <= 0) return;
    kill(pid, signal);
    for (int tries = 0; tries < 100 && accepts(socket()); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// Line feeds count as blanks, runs of blanks shrink to one and leading ones vanish, so "Hi", two
// line feeds and "you" give "Hi you".
std::string SpeechService::heard() const {
    std::string text;
    for (const char c : fileBytes(folder_ / "heard")) {
        const char next = c == '\n' ? ' ' : c;
        if (next != ' ' || (!text.empty() && text.back() != ' ')) text += next;
    }
    return text;
}

// After about 15 seconds it returns without the text and without an error, so the caller must
// check the result.
std::string SpeechService::waitToHear(const std::string& text) const {
    for (int tries = 0; tries < 150; ++tries) {
        if (std::string said = heard(); said.find(text) != std::string::npos) return said;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return heard();
}

}  // namespace contraband::test
