#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace contraband {
namespace {

int openLockFile(const char* path, std::string& reason) {
    const int fd =
        ::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = std::string("opening ") + path + ": " +
                 (errno == ELOOP ? "it is a link, and the game locks only a file of its own"
                                 : std::strerror(errno));
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = std::string("opening ") + path + ": it is not an ordinary file";
        ::close(fd);
        return -1;
    }
    return fd;
}

// 0 once the lock is held, EWOULDBLOCK when another copy still held it at the
// end of `patience`, or the reason the system cannot lock the file.
int lockWithin(int fd, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto nap = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK && errno != EINTR) return errno;
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        std::this_thread::sleep_for(nap);
        nap = std::min(nap * 2, std::chrono::milliseconds(20));
    }
}

}  // namespace

std::optional<FileLock> FileLock::take(const char* path, std::chrono::milliseconds patience,
                                       const std::function<void()>& waiting, std::string& reason) {
    const int fd = openLockFile(path, reason);
    if (fd < 0) return std::nullopt;
    FileLock lock(fd);
    int error = lockWithin(fd, patience);
    if (error == EWOULDBLOCK) {
        if (waiting) waiting();
        // Then as long as it takes, asleep: a copy that never lets go is the
        // player's to end, and giving up would lose this copy's dealer.
        while ((error = ::flock(fd, LOCK_EX) == 0 ? 0 : errno) == EINTR) {
        }
    }
    if (error == 0) return lock;
    reason = std::string("locking ") + path + ": " + std::strerror(error);
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

FileLock::~FileLock() {
    // Closing the file lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace contraband
