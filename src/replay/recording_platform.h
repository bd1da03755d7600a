#pragma once
// Records a game as it is played: every key byte the game takes and every
// time-of-day reading, each written to the file and flushed at once, so a run
// that ends in any way (a closed window included) leaves its whole recording.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/platform_decorator.h"

namespace contraband {

// The file a recording is written to.
class RecordingFile {
  public:
    // Creates (or empties) the file and writes its header; on failure gives
    // nothing and a one-line reason in `error`.
    static std::unique_ptr<RecordingFile> create(const std::string& path, std::string& error);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // A write that fails is told once on stderr; the game goes on unrecorded.
    void writeLine(const std::string& line);

  private:
    RecordingFile(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}

    std::FILE* file_;
    std::string path_;
    bool failed_ = false;
};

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
