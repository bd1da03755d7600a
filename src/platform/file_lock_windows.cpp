// The lock between copies of the game on Windows (see file_lock.h): LockFileEx
// on the lock file, which is opened, never through a link or a junction, and
// held for the life of the object.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/file_lock.h"
#include "platform/windows_text.h"

namespace contraband {
namespace {

// The lock file, made when missing, as a descriptor; -1 with the reason.
int openLockFile(const char* path, std::string& reason) {
    const HANDLE file =
        CreateFileW(wideOf(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = std::string("opening ") + path + ": " + std::strerror(takeWindowsError());
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = GetFileInformationByHandle(file, &information) != 0;
    const DWORD attributes = read ? information.dwFileAttributes : 0;
    if (!read || (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        reason = std::string("opening ") + path + ": " +
                 ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
                      ? "it is a link, and the game locks only a file of its own"
                      : "it is not an ordinary file");
        CloseHandle(file);
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_RDWR | _O_BINARY);
    if (fd < 0) {
        reason = std::string("opening ") + path + ": " + std::strerror(EMFILE);
        CloseHandle(file);
    }
    return fd;
}

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// The lock's one byte; 0 once it is held, else the errno of the failure
// (EWOULDBLOCK: another copy holds it now). `wait` sleeps until it is free.
int lockByte(int fd, bool wait) {
    OVERLAPPED at{};
    const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
    if (LockFileEx(handleOf(fd), flags, 0, 1, 0, &at)) return 0;
    return GetLastError() == ERROR_LOCK_VIOLATION ? EWOULDBLOCK : takeWindowsError();
}

// As on other systems: a few quick tries, then the waiting is told.
int lockWithin(int fd, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto nap = std::chrono::milliseconds(1);
    for (;;) {
        const int error = lockByte(fd, false);
        if (error != EWOULDBLOCK) return error;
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
        // Then as long as it takes, asleep, as on other systems.
        error = lockByte(fd, true);
    }
    if (error == 0) return lock;
    reason = std::string("locking ") + path + ": " + std::strerror(error);
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

FileLock::~FileLock() {
    // Closing the handle lets the lock go.
    if (fd_ >= 0) _close(fd_);
}

}  // namespace contraband
