// Speech on Windows is still to come: the game says so once, in one line, when
// speech is switched on, and plays on in silence. The page speaks through the
// browser, and the game on Linux through speech-dispatcher.

#include <utility>

#include "speech/speech_dispatcher.h"

namespace contraband {

struct SpeechDispatcher::Shared {
    std::function<void(const std::string&)> warn;
    bool warned = false;
};

namespace {

void warnOnce(SpeechDispatcher::Shared& shared) {
    if (std::exchange(shared.warned, true)) return;
    shared.warn(
        "no speech is available: on Windows the game does not speak yet; the page (or the game "
        "on Linux) does; the game goes on without");
}

}  // namespace

SpeechDispatcher::SpeechDispatcher(bool on, std::function<void(const std::string&)> warn)
    : shared_(std::make_shared<Shared>()) {
    shared_->warn = std::move(warn);
    if (on) warnOnce(*shared_);
}

SpeechDispatcher::~SpeechDispatcher() = default;

void SpeechDispatcher::speak(std::string_view, bool) {}

void SpeechDispatcher::switchOn(bool on) {
    if (on) warnOnce(*shared_);
}

}  // namespace contraband
