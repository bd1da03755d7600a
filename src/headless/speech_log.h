#pragma once
// Speech for scripted runs: every line said, kept in order, so that a test can
// check what a player who listens would have heard.

#include <string>
#include <string_view>
#include <vector>

#include "platform/speech_sink.h"

namespace contraband {

class SpeechLog final : public SpeechSink {
  public:
    void speak(std::string_view text, bool /*interrupt*/) override { lines_.emplace_back(text); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace contraband
