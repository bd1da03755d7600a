#pragma once
// Records a game as it is played: every key byte the game takes and every
// time-of-day reading, each written to the file and flushed at once, so a run
// that ends in any way (a closed window included) leaves its whole recording.

#include "platform/platform_decorator.h"
#include "replay/recording_file.h"

namespace contraband {

class RecordingPlatform final : public PlatformDecorator {
  public:
    RecordingPlatform(std::unique_ptr<Platform> inner, std::unique_ptr<RecordingFile> file);

    std::optional<std::uint8_t> pollKeyByte() override;
    double timeOfDay() override;

  private:
    double moment() { return inner().monotonicSeconds() - start_; }

    std::unique_ptr<Platform> owned_;  // the platform underneath
    std::unique_ptr<RecordingFile> file_;
    double start_;
};

}  // namespace contraband
