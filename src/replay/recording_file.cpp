#include "replay/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/game_folder.h"
#include "replay/recording.h"

namespace contraband {
namespace {

// Enough of a file to find a recording's first line.
constexpr std::size_t kStartBytes = 4096;

// Why the file at `path` must not be recorded over, or nothing when it is a
// recording (or nothing is there). The game's own names are refused whatever
// they hold, even nothing: an empty dealer file is the game's as much as a full one.
std::string whyNotRecordedOver(const std::string& path, const std::filesystem::path& gameFolder) {
    if (isGameFile(path, gameFolder)) return "it is one of the game's own files";
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {};
    if (S_ISLNK(status.st_mode)) return "it is a link";
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::string("it cannot be read (") + std::strerror(errno) + ")";
    std::string start(kStartBytes, '\0');
    ssize_t got = 0;
    do {
        got = ::read(fd, start.data(), start.size());
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got < 0) return std::string("it cannot be read (") + std::strerror(errno) + ")";
    if (got == 0) return "it is empty, not a recording";
    start.resize(std::size_t(got));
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
    // A name of its own, made where nothing was (never through a link).
    std::string scratch = path + ".XXXXXX";
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0) return {nullptr, cannotWrite(path, errno)};
    std::FILE* file = ::fdopen(fd, "wb");
    const bool written =
        file != nullptr &&
        std::fwrite(preamble.data(), 1, preamble.size(), file) == preamble.size() &&
        std::fflush(file) == 0 && std::rename(scratch.c_str(), path.c_str()) == 0;
    if (!written) {
        const int error = errno;
        if (file != nullptr)
            std::fclose(file);
        else
            ::close(fd);
        ::unlink(scratch.c_str());
        return {nullptr, cannotWrite(path, error)};
    }
    return {std::unique_ptr<RecordingFile>(new RecordingFile(
                file, path, mostBytes, mostBytes - std::min(mostBytes, preamble.size()))),
            {}};
}

RecordingFile::~RecordingFile() {
    std::fclose(file_);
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
    const bool written = std::fputs((line + "\n").c_str(), file_) >= 0 && std::fflush(file_) == 0;
    if (written || failed_) return;
    failed_ = true;
    std::fprintf(stderr, "contraband: the recording %s is incomplete: %s\n", path_.c_str(),
                 std::strerror(errno));
}

}  // namespace contraband
