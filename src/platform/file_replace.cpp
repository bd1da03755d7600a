#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/game_folder.h"

namespace contraband {

bool writeAll(FileOps& ops, int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ops.write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        contents.remove_prefix(std::size_t(written));
    }
    return true;
}

namespace {

// Fills the scratch file; gives the reason it could not, with the file closed.
std::optional<std::string> writeScratch(FileOps& ops, int fd, const char* scratch,
                                        std::string_view contents) {
    std::optional<std::string> reason;
    if (!writeAll(ops, fd, contents)) {
        reason = describeFailure("writing", scratch);
    } else if (ops.flush(fd) != 0) {
        reason = describeFailure("flushing", scratch);
    }
    if (ops.close(fd) != 0 && !reason) reason = describeFailure("closing", scratch);
    return reason;
}

// The old file's bits; none for a link, whose own bits mean nothing.
std::optional<mode_t> permissionsOf(const char* path) {
    struct stat status {};
    if (::lstat(path, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 07777;
}

}  // namespace

int FileOps::createExclusive(const char* path, std::optional<mode_t> permissions) {
    return openNewFile(AT_FDCWD, path, permissions);
}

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

void FileOps::flushFolder() {
    // The new file is already in place; a folder that cannot be flushed only
    // weakens the guarantee against a power cut, so it is not a failure.
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string describeFailure(std::string_view step, const char* path, int error) {
    return std::string(step) + " " + path + ": " + std::strerror(error);
}

FileOps& systemFileOps() {
    static FileOps ops;
    return ops;
}

std::optional<std::string> replaceFile(FileOps& ops, const char* scratch, const char* target,
                                       std::string_view contents) {
    std::optional<std::string> reason;
    // A scratch file left by a save that was killed, or a link planted there:
    // neither is written through nor kept.
    if (ops.remove(scratch) != 0 && errno != ENOENT) {
        reason = describeFailure("removing", scratch);
    } else if (const int fd = ops.createExclusive(scratch, permissionsOf(target)); fd < 0) {
        reason = describeFailure("creating", scratch);
    } else {
        reason = writeScratch(ops, fd, scratch, contents);
    }
    if (!reason && ops.rename(scratch, target) != 0) reason = describeFailure("replacing", target);
    if (reason) {
        ops.remove(scratch);
        return reason;
    }
    ops.flushFolder();
    return std::nullopt;
}

bool writeFileInPlace(const std::string& path, std::string_view contents) {
    class Quick final : public FileOps {
      public:
        int flush(int) override { return 0; }
        void flushFolder() override {}
    };
    Quick ops;
    const std::string scratch = path + kScratchEnding;
    return !replaceFile(ops, scratch.c_str(), path.c_str(), contents);
}

}  // namespace contraband
