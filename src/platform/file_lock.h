#pragma once
// An exclusive lock between copies of the game: an advisory lock on a lock file
// beside the file it guards, held for the life of the object. The lock file is
// made when missing, never through a link, and left in place (removing it
// would let two copies lock two different files). Each system gives its own
// try; waiting, for as long as it takes, is the caller's.

#include <optional>
#include <string>

namespace contraband {

enum class LockTry {
    Taken,          // this copy holds the lock
    HeldElsewhere,  // another copy holds it: try again later
    Unsupported,    // the folder's file system keeps no locks (as some network ones)
    Failed,         // the lock file cannot be opened, or is not an ordinary file
};

class FileLock {
  public:
    // One try, never waiting: the lock when Taken; else nothing, and with
    // Unsupported or Failed the reason, which names the file `shownAs` (else `path`).
    static std::optional<FileLock> tryTake(const char* path, LockTry& outcome, std::string& reason,
                                           const char* shownAs = nullptr);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

  private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace contraband
