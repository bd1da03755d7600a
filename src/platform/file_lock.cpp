/*
 * Takes an exclusive lock on a file without waiting, and ties it to an object whose destruction
 * releases it. Opening and locking fail separately, and the outcome tells a lock held elsewhere
 * from a file system without locks and from other errors.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace contraband {
namespace {

// O_NOFOLLOW makes a link at the end of the path fail with ELOOP, O_NONBLOCK keeps the open from
// hanging on a pipe, and O_CLOEXEC keeps a program started later from inheriting the descriptor
// and with it the lock.
constexpr int kOpenFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A lock file left by another user (mode 0644) or made read-only cannot be
// opened for writing; locking needs no more than reading it.
int openLockFile(const char* path, const char* shownAs, std::string& reason) {
    int fd = ::open(path, O_RDWR | kOpenFlags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(path, O_RDONLY | kOpenFlags, 0666);
    if (fd < 0) {
        reason = std::string("opening ") + shownAs + ": " +
                 (errno == ELOOP ? "it is a link, and the game locks only a file of its own"
                                 : std::strerror(errno));
        return -1;
    }
    struct stat status {};
    // Asks about the descriptor, not the path, so the answer holds for the very file that was
    // opened.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = std::string("opening ") + shownAs + ": it is not an ordinary file";
        ::close(fd);
        return -1;
    }
    return fd;
}

LockTry lockOutcome(int error) {
    switch (error) {
        case EWOULDBLOCK:
        case EINTR:
            return LockTry::HeldElsewhere;
        case ENOLCK:
        case EOPNOTSUPP:
        case ENOSYS:
            return LockTry::Unsupported;
        default:
            return LockTry::Failed;
    }
}

}  // namespace

std::optional<FileLock> FileLock::tryTake(const char* path, LockTry& outcome, std::string& reason,
                                          const char* shownAs) {
    if (shownAs == nullptr) shownAs = path;
    const int fd = openLockFile(path, shownAs, reason);
    if (fd < 0) {
        outcome = LockTry::Failed;
        return std::nullopt;
    }
    // Owns the descriptor before the lock is tried, so the failing return below closes it too.
    FileLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        outcome = LockTry::Taken;
        return lock;
    }
    // Saved at once, since later calls may overwrite errno.
    const int error = errno;
    outcome = lockOutcome(error);
    // A lock held elsewhere is an ordinary answer and leaves `reason` as it was.
    if (outcome != LockTry::HeldElsewhere)
        reason = std::string("locking ") + shownAs + ": " + std::strerror(error);
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
    // Without this the moved-from object would close the descriptor and drop the lock.
    other.fd_ = -1;
}

FileLock::~FileLock() {
    // Closing the file lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace contraband
