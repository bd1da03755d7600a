#pragma once
// Where the game's words go for a player who listens instead of looking: a
// speech synthesizer, a page's live region, or a log of what was said. Speech
// is an extra output; nothing the screen shows or the speaker plays depends on it.

#include <string_view>

namespace contraband {

class SpeechSink {
  public:
    virtual ~SpeechSink() = default;

    // Says `text` after whatever is still being said; with `interrupt` (a new
    // screen) whatever is still being said stops first. Never blocks.
    virtual void speak(std::string_view text, bool interrupt) = 0;
};

}  // namespace contraband
