#include "replay/recording_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/file_replace.h"
#include "platform/game_folder.h"
#include "platform/system.h"
#include "replay/recording.h"

namespace contraband {
namespace {

// Enough of a file to find a recording's first line.
constexpr std::size_t kStartBytes = 4096;

// Why the file at `path` must not be recorded over, or nothing when it is a
// recording (or nothing is there). The game's own names are refused whatever
// they hold, even nothing: an empty dealer file is the game's as much as a full one.
std::string whyNotRecordedOver(const std::string& path, const std::filesystem::path& gameFolder) {
    if (isGameFile(pathOfText(path), gameFolder)) return "it is one of the game's own files";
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
    std::ifstream file(pathOfText(path), std::ios::binary);
    std::string start(kStartBytes, '\0');
    if (file) file.read(start.data(), std::streamsize(start.size()));
    if (file.bad() || (!file && !file.eof()))
        return std::string("it cannot be read (") + std::strerror(errno) + ")";
    if (file.gcount() == 0) return "it is empty, not a recording";
    start.resize(std::size_t(file.gcount()));
    return looksLikeRecording(start) ? std::string() : "it is not a recording";
}

std::string cannotWrite(const std::string& path, int error) {
    return "cannot write the recording " + path + ": " + std::strerror(error);
}

}  // namespace

RecordingFile::Created RecordingFile::create(const std::string& path, std::string_view preamble,
                                             const std::filesystem::path& gameFolder,
                                             std::size_t mostBytes) {
    if (const std::string why = whyNotRecordedOver(path, gameFolder); !why.empty())
        return {nullptr, "will not record over " + path + ": " + why, true};
    // Made where nothing was (never through a link) and then put in place.
    FileOps& ops = systemFileOps();
    const std::string scratch = path + kScratchEnding;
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
    return {std::unique_ptr<RecordingFile>(new RecordingFile(
                fd, path, mostBytes, mostBytes - std::min(mostBytes, preamble.size()))),
            {}};
}

RecordingFile::~RecordingFile() {
    systemFileOps().close(fd_);
}

void RecordingFile::writeLine(const std::string& line) {
    if (line.size() >= room_) {
        if (!failed_)
            std::fprintf(stderr,
                         "contraband: the recording %s is incomplete: it holds all a replay "
                         "reads (%s)\n",
                         path_.c_str(), describeBytes(mostBytes_).c_str());
        failed_ = true;
        room_ = 0;
        return;
    }
    room_ -= line.size() + 1;
    // Each line goes to the system at once: a run killed keeps what it played.
    const bool written = writeAll(systemFileOps(), fd_, line + "\n");
    if (written || failed_) return;
    failed_ = true;
    std::fprintf(stderr, "contraband: the recording %s is incomplete: %s\n", path_.c_str(),
                 std::strerror(errno));
}

}  // namespace contraband
