#pragma once
// What the console says, handed to the page: its live region beside the picture,
// which a screen reader reads out (speech.js).

#include <string_view>

#include "platform/speech_sink.h"

namespace contraband {

class WebSpeech final : public SpeechSink {
  public:
    void speak(std::string_view text, bool interrupt) override;
};

}  // namespace contraband
