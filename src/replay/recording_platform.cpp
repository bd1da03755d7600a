#include "replay/recording_platform.h"

#include <cerrno>
#include <cstring>

#include "replay/recording.h"

namespace contraband {

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<RecordingFile> recording(new RecordingFile(file, path));
    recording->writeLine(std::string(kRecordingHeader));
    recording->writeLine(
        "# key SECONDS BYTE: a key the game took; time SECONDS READING: the clock");
    return recording;
}

RecordingFile::~RecordingFile() {
    std::fclose(file_);
}

void RecordingFile::writeLine(const std::string& line) {
    const bool written = std::fputs((line + "\n").c_str(), file_) >= 0 && std::fflush(file_) == 0;
    if (written || failed_) return;
    failed_ = true;
    std::fprintf(stderr, "contraband: the recording %s is incomplete: %s\n", path_.c_str(),
                 std::strerror(errno));
}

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
