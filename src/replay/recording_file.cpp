#include "replay/recording_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/system.h"
#include "replay/recording.h"

namespace contraband {
namespace {

// Why the file at `path` must not be recorded over, or nothing when it is a
// recording (or nothing is there).
std::string whyNotRecordedOver(const std::string& path) {
    switch (entryAt(pathOfText(path))) {
        case EntryKind::Nothing:
            return {};
        case EntryKind::Link:
            return "it is a link";
        case EntryKind::Folder:
            return "it is a folder";
        case EntryKind::Other:
            return "it is not a regular file";
        case EntryKind::File:
            break;
    }
    const FileRead read = readWholeFile(path, kRecordingFile);
    if (!read.bytes) return "it cannot be read (" + read.reason + ")";
    return looksLikeRecording(*read.bytes) ? std::string() : "it is not a recording";
}

std::string cannotWrite(const std::string& path, int error) {
    return "cannot write the recording " + path + ": " + std::strerror(error);
}

}  // namespace

RecordingFile::Created RecordingFile::create(const std::string& path, std::string_view preamble) {
    if (const std::string why = whyNotRecordedOver(path); !why.empty())
        return {nullptr, "will not record over " + path + ": " + why, true};
    // Made where nothing was (never through a link) and then put in place.
    FileOps& ops = systemFileOps();
    const std::string scratch = path + ".new";
    if (ops.remove(scratch.c_str()) != 0 && errno != ENOENT)
        return {nullptr, cannotWrite(path, errno)};
    const int fd = ops.createExclusive(scratch.c_str(), std::nullopt);
    if (fd < 0) return {nullptr, cannotWrite(path, errno)};
    if (!writeAll(ops, fd, preamble) || ops.rename(scratch.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ops.close(fd);
        ops.remove(scratch.c_str());
        return {nullptr, cannotWrite(path, error)};
    }
    return {std::unique_ptr<RecordingFile>(new RecordingFile(fd, path)), {}};
}

RecordingFile::~RecordingFile() {
    systemFileOps().close(fd_);
}

void RecordingFile::writeLine(const std::string& line) {
    // Each line goes to the system at once: a run killed keeps what it played.
    const bool written = writeAll(systemFileOps(), fd_, line + "\n");
    if (written || failed_) return;
    failed_ = true;
    std::fprintf(stderr, "contraband: the recording %s is incomplete: %s\n", path_.c_str(),
                 std::strerror(errno));
}

}  // namespace contraband
