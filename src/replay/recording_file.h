#pragma once
// The file a recording is written to. It is made afresh beside its name and
// put in place by a rename, so that nothing is ever written through a link or
// into a file that was there; and it is written line by line, each line
// flushed at once, so that a run that ends in any way leaves its recording.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "replay/recording.h"

namespace contraband {

class RecordingFile {
  public:
    struct Created {
        std::unique_ptr<RecordingFile> file;
        std::string error;     // one line, when there is no file
        bool refused = false;  // the name holds something else than a recording
    };
    // Writes `preamble` into a new file that then takes the name `path`. A
    // recording of that name is replaced; anything else there, an empty file,
    // a link or a folder included, is refused and left as it was, and so is
    // every name the game keeps in `gameFolder`, whatever it holds.
    // The file never grows past `mostBytes`, so that a replay can read it.
    static Created create(const std::string& path, std::string_view preamble,
                          const std::filesystem::path& gameFolder,
                          std::size_t mostBytes = kRecordingFileKind.mostBytes);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // A write that fails, or would make the file larger than it may be, is
    // told once on stderr; the game goes on unrecorded.
    void writeLine(const std::string& line);
    // False once a line could not be written: the recording is not whole.
    bool whole() const { return !failed_; }

  private:
    RecordingFile(int fd, std::string path, std::size_t mostBytes, std::size_t room)
        : fd_(fd), path_(std::move(path)), mostBytes_(mostBytes), room_(room) {}

    int fd_;  // a descriptor for FileOps
    std::string path_;
    std::size_t mostBytes_;
    std::size_t room_;  // the bytes it may still take
    bool failed_ = false;
};

}  // namespace contraband
