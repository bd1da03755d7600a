#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace contraband {
namespace {

FileRead refused(int error, std::string reason) {
    return {std::nullopt, error, std::move(reason)};
}

// Why a file that is not an ordinary one is refused.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not an ordinary file";
}

// Reads at most `most` bytes; gives how many, or -1 with errno.
ssize_t readUpTo(int fd, char* into, std::size_t most) {
    std::size_t got = 0;
    while (got < most) {
        const ssize_t now = ::read(fd, into + got, most - got);
        if (now < 0 && errno == EINTR) continue;
        if (now < 0) return -1;
        if (now == 0) break;
        got += std::size_t(now);
    }
    return ssize_t(got);
}

FileRead readOpenFile(int fd, const FileKind& kind) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return refused(errno, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return refused(S_ISDIR(status.st_mode) ? EISDIR : 0, notAFile(status.st_mode));
    if (status.st_size < 0 || std::size_t(status.st_size) > kind.mostBytes)
        return refused(0, "it is larger than the " + describeBytes(kind.mostBytes) + " a " +
                              kind.name + " may hold");
    // One byte more than the file says it holds: a file of the system (/proc)
    // says 0 and gives what it likes, and must not be taken for a small file.
    const auto size = std::size_t(status.st_size);
    std::string bytes(size + 1, '\0');
    const ssize_t got = readUpTo(fd, bytes.data(), bytes.size());
    if (got < 0) return refused(errno, std::strerror(errno));
    if (std::size_t(got) > size)
        return refused(0, "its length is not known beforehand (a file of the system, as in /proc)");
    bytes.resize(std::size_t(got));
    return {std::move(bytes), 0, {}};
}

}  // namespace

FileRead readWholeFile(const std::string& path, const FileKind& kind) {
    // Without waiting: a pipe with no writer would hold the open for ever, and a
    // terminal must not become the game's.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refused(errno, std::strerror(errno));
    FileRead read = readOpenFile(fd, kind);
    ::close(fd);
    return read;
}

}  // namespace contraband
