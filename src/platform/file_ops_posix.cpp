// The file operations of the game on POSIX systems: the system calls of a
// replacement (file_replace.h) and the game's own folders (own_folder.h).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_replace.h"
#include "platform/own_folder.h"

namespace contraband {
namespace {

int openNewFile(int folder, const char* name, std::optional<mode_t> permissions) {
    const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            permissions.value_or(0666));
    // The umask has taken bits off; the old file's bits are the player's choice.
    if (fd >= 0 && permissions && ::fchmod(fd, *permissions) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<mode_t> permissionsToKeep(const char* path) {
    // None for a link, whose own bits mean nothing.
    struct stat status {};
    if (::lstat(path, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 07777;
}

int FileOps::createExclusive(const char* path, std::optional<mode_t> permissions) {
    return openNewFile(AT_FDCWD, path, permissions);
}
ssize_t FileOps::write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileOps::flush(int fd) {
    return ::fsync(fd);
}
int FileOps::close(int fd) {
    return ::close(fd);
}
int FileOps::rename(const char* from, const char* to) {
    return std::rename(from, to);
}
int FileOps::remove(const char* path) {
    return ::unlink(path);
}

void FileOps::flushFolder(const char* path) {
    // The new file is already in place; a folder that cannot be flushed only
    // weakens the guarantee against a power cut, so it is not a failure.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<OwnFolder> OwnFolder::open(const std::filesystem::path& path, std::string& reason) {
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        reason = describeFailure("making", path.c_str());
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return OwnFolder(fd, path);
    reason =
        errno == ELOOP ? path.string() + " is a link" : describeFailure("opening", path.c_str());
    return std::nullopt;
}

int OwnFolder::createFile(const std::string& name) const {
    return openNewFile(int(handle_), name.c_str(), std::nullopt);
}

void OwnFolder::removeFile(const std::string& name) const {
    ::unlinkat(int(handle_), name.c_str(), 0);
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)) {
    other.handle_ = -1;
}

OwnFolder::~OwnFolder() {
    if (handle_ >= 0) ::close(int(handle_));
}

}  // namespace contraband
