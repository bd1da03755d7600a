#pragma once
// An exclusive lock between copies of the game: an advisory lock on a lock file
// beside the file it guards, held for the life of the object. The lock file is
// made when missing, never through a link, and left in place (removing it
// would let two copies lock two different files).

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace contraband {

class FileLock {
  public:
    // Waits as long as another copy holds the lock, calling `waiting` once when
    // that lasts longer than `patience`. Nothing, with the reason, when the lock
    // file cannot be opened or is not an ordinary file.
    static std::optional<FileLock> take(const char* path, std::chrono::milliseconds patience,
                                        const std::function<void()>& waiting, std::string& reason);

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
