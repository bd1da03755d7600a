#include "speech/speech_dispatcher.h"

#include <dlfcn.h>
#include <libspeechd.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>

namespace contraband {
namespace {

constexpr const char* kLibrary = "libspeechd.so.2";
// What waits to be sent while the service is slower than the game: a few
// screens; a new screen drops what is older anyway.
constexpr std::size_t kMostWaiting = 200;
// At the end the last lines are handed over, unless the service holds them up.
constexpr auto kClosingWait = std::chrono::seconds(2);
// A service that has not answered in this long is taken for gone: even one
// started for the game answers well within it.
constexpr auto kAnswerWait = std::chrono::seconds(5);

struct Utterance {
    std::string text;
    bool interrupt = false;
};

// The calls of the client library the game makes, found when it is loaded.
struct Library {
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_close) close = nullptr;
};

template <typename Function>
void find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
}

// Loaded once and never unloaded. Gives why it cannot be, or nothing.
std::string load(Library& library) {
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        return reason != nullptr ? reason : std::string("cannot load ") + kLibrary;
    }
    find(handle, "spd_open2", library.open);
    find(handle, "spd_say", library.say);
    find(handle, "spd_cancel", library.cancel);
    find(handle, "spd_close", library.close);
    if (library.open && library.say && library.cancel && library.close) return {};
    library = {};
    return std::string(kLibrary) + " lacks the calls the game makes";
}

// The service's reasons run over several lines; the warning is one.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The connection to the service, on the talking thread only.
class Connection {
  public:
    ~Connection() { close(); }

    // Opens the connection when there is none; gives why it cannot, or nothing.
    std::string open() {
        if (connection_ != nullptr) return {};
        if (!library_.open) {
            if (std::string reason = load(library_); !reason.empty()) return reason;
        }
        char* error = nullptr;
        // As the desktop's screen reader does: the service is started when it is not running.
        connection_ =
            library_.open("contraband", "game", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::string reason;
        if (connection_ == nullptr)
            reason = oneLine(error != nullptr ? error : "speech-dispatcher does not answer");
        std::free(error);
        return reason;
    }

    // Gives false when the service no longer answers; the connection is closed then.
    // Every line goes as a message: lines of the lower "text" priority are now
    // and then dropped by the service, right after a cancel or behind a message.
    bool say(const Utterance& utterance) {
        if (utterance.interrupt) library_.cancel(connection_);
        if (library_.say(connection_, SPD_MESSAGE, utterance.text.c_str()) >= 0) return true;
        close();
        return false;
    }

    void close() {
        if (connection_ != nullptr) library_.close(std::exchange(connection_, nullptr));
    }

  private:
    Library library_;
    SPDConnection* connection_ = nullptr;
};

// The service goes away under the library's writes on the talking thread (it
// was stopped, or it crashed): the broken connection must fail the write, not
// end the game with SIGPIPE. Blocked on this thread alone, the signal never
// comes; the rest of the program keeps the system's usual answer to it.
void blockBrokenPipes() {
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

}  // namespace

struct SpeechDispatcher::Shared {
    std::function<void(const std::string&)> warn;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Utterance> waiting;
    bool on = false;
    bool retry = false;  // switched on again: a service that was missing may be there now
    bool stopping = false;
    bool finished = false;
    std::condition_variable finishedWake;

    // The service being asked (connected to, or given a line), since when, and
    // which question it is; the watch gives up on one that hangs.
    bool asking = false;
    std::chrono::steady_clock::time_point askedAt;
    std::uint64_t question = 0;
    std::condition_variable askedOrAnswered;
    bool givenUp = false;  // the question hangs and is left to itself
    bool spoken = false;   // a line reached the service: from then on, speech stops
    bool warned = false;
};

namespace {

using Lock = std::unique_lock<std::mutex>;

// Once a run, in one line; with the lock held, which is let go while warning.
void warnOnce(Lock& lock, SpeechDispatcher::Shared& shared, const std::string& why) {
    if (std::exchange(shared.warned, true)) return;
    const std::string line = (shared.spoken ? "speech stopped: " : "no speech is available: ") +
                             why + "; the game goes on without";
    lock.unlock();
    shared.warn(line);
    lock.lock();
}

// The talking thread: sends what waits, in order, until the game ends.
void talk(const std::shared_ptr<SpeechDispatcher::Shared>& shared) {
    blockBrokenPipes();
    Connection connection;
    bool unavailable = false;
    Lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
        if (shared->waiting.empty()) break;
        if (std::exchange(shared->retry, false)) unavailable = shared->givenUp = false;
        const Utterance next = std::move(shared->waiting.front());
        shared->waiting.pop_front();
        if (unavailable) continue;
        shared->asking = true;
        shared->askedAt = std::chrono::steady_clock::now();
        ++shared->question;
        shared->askedOrAnswered.notify_all();
        lock.unlock();
        std::string reason = connection.open();
        if (reason.empty() && !connection.say(next)) reason = "speech-dispatcher stopped answering";
        lock.lock();
        shared->asking = false;
        shared->askedOrAnswered.notify_all();
        if (shared->givenUp) {
            // Too late: the watch has said so already, and a late answer may be
            // out of step with the questions.
            connection.close();
            unavailable = true;
        } else if (!reason.empty()) {
            unavailable = true;
            warnOnce(lock, *shared, reason);
        } else {
            shared->spoken = true;
        }
    }
    shared->finished = true;
    shared->finishedWake.notify_all();
}

// The watch: a service that takes the connection and then never answers would
// hold the talking thread for ever. Past kAnswerWait the question is left to
// itself, and the game goes on in silence, saying so once.
void watch(const std::shared_ptr<SpeechDispatcher::Shared>& shared) {
    Lock lock(shared->mutex);
    for (;;) {
        shared->askedOrAnswered.wait(lock, [&] { return shared->stopping || shared->asking; });
        if (shared->stopping) return;
        const std::uint64_t question = shared->question;
        const auto answered = [&] {
            return shared->stopping || !shared->asking || shared->question != question;
        };
        if (shared->askedOrAnswered.wait_until(lock, shared->askedAt + kAnswerWait, answered))
            continue;
        shared->givenUp = true;
        shared->waiting.clear();
        warnOnce(lock, *shared, "speech-dispatcher does not answer");
        shared->askedOrAnswered.wait(lock, answered);
    }
}

}  // namespace

SpeechDispatcher::SpeechDispatcher(bool on, std::function<void(const std::string&)> warn)
    : shared_(std::make_shared<Shared>()) {
    shared_->warn = std::move(warn);
    shared_->on = on;
    worker_ = std::thread(talk, shared_);
    watch_ = std::thread(watch, shared_);
}

SpeechDispatcher::~SpeechDispatcher() {
    Lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->wake.notify_all();
    shared_->askedOrAnswered.notify_all();
    // A service that holds the thread up is left to it: the program is ending.
    const bool hung = shared_->givenUp && shared_->asking;
    const bool finished = !hung && shared_->finishedWake.wait_for(
                                       lock, kClosingWait, [this] { return shared_->finished; });
    lock.unlock();
    watch_.join();
    if (finished)
        worker_.join();
    else
        worker_.detach();
}

// An empty text would keep the service waiting for it.
void SpeechDispatcher::speak(std::string_view text, bool interrupt) {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->on && !shared_->givenUp && !text.empty()) queue(text, interrupt);
}

void SpeechDispatcher::switchOn(bool on) {
    const std::lock_guard lock(shared_->mutex);
    if (on == shared_->on) return;
    shared_->on = on;
    shared_->retry = on;
    queue(on ? "Speech on. F1 says the screen again." : "Speech off.", true);
}

// With the lock held.
void SpeechDispatcher::queue(std::string_view text, bool interrupt) {
    std::deque<Utterance>& waiting = shared_->waiting;
    // What a new screen would cut short need not be sent at all.
    if (interrupt) waiting.clear();
    if (waiting.size() == kMostWaiting) {
        const bool cut = waiting.front().interrupt;
        waiting.pop_front();
        waiting.front().interrupt = waiting.front().interrupt || cut;
    }
    waiting.push_back({std::string(text), interrupt});
    shared_->wake.notify_one();
}

}  // namespace contraband
