#pragma once
// Speech in the window: what the console says goes to speech-dispatcher, the
// service the desktop's screen reader speaks through. Its client library
// (libspeechd.so.2) is loaded when speech is first on, so a run without speech
// never loads it, and a machine without it plays on in silence. The talking to
// the service happens on a thread of its own: a slow or stuck service never
// holds up the game. A service that goes away, or stops answering, leaves the
// game in silence, said once on stderr.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/speech_sink.h"

namespace contraband {

class SpeechDispatcher : public SpeechSink {
  public:
    // `warn` is told once in a run, in one line, that no speech is available, or
    // that it stopped, and why.
    SpeechDispatcher(bool on, std::function<void(const std::string&)> warn);
    ~SpeechDispatcher() override;
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    // Said only while speech is on.
    void speak(std::string_view text, bool interrupt) override;
    // The player switched speech on or off: it says so, cutting short whatever
    // was being said, and once on, how to hear the screen again.
    void switchOn(bool on);

    struct Shared;  // between the game and the thread that talks to the service

  private:
    void queue(std::string_view text, bool interrupt);

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    std::thread watch_;
};

}  // namespace contraband
