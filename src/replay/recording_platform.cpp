/*
 * Passes key polls and time-of-day readings through to the platform underneath and writes each key
 * and reading to the recording, stamped with the seconds since construction, before the game gets
 * it.
 */
#include "replay/recording_platform.h"

#include "replay/recording.h"

namespace contraband {

// The parameter `inner` is empty once moved into owned_, so the clock is read through
// this->inner() instead.
RecordingPlatform::RecordingPlatform(std::unique_ptr<Platform> inner,
                                     std::unique_ptr<RecordingFile> file)
    : PlatformDecorator(*inner),
      owned_(std::move(inner)),
      file_(std::move(file)),
      start_(this->inner().monotonicSeconds()) {}

std::optional<std::uint8_t> RecordingPlatform::pollKeyByte() {
    const std::optional<std::uint8_t> key = inner().pollKeyByte();
    if (key) file_->writeLine(recordingKeyLine(moment(), *key));
    return key;
}

double RecordingPlatform::timeOfDay() {
    const double reading = inner().timeOfDay();
    file_->writeLine(recordingTimeLine(moment(), reading));
    return reading;
}

}  // namespace contraband
