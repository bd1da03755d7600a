// The lock between copies of the game on Windows (see file_lock.h): LockFileEx
// on the lock file, which is opened, never through a link or a junction, and
// held for the life of the object; one try at a time.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/file_lock.h"
#include "platform/windows_text.h"

namespace contraband {
namespace {

HANDLE openLockHandle(const char* path, DWORD access) {
    return CreateFileW(wideOf(path).c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The lock file, made when missing, as a descriptor; -1 with the reason. A
// lock file made read-only (or another user's) cannot be opened for writing;
// locking needs no more than reading it.
int openLockFile(const char* path, const char* shownAs, std::string& reason) {
    HANDLE file = openLockHandle(path, GENERIC_READ | GENERIC_WRITE);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        file = openLockHandle(path, GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE) {
        reason = std::string("opening ") + shownAs + ": " + std::strerror(takeWindowsError());
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = GetFileInformationByHandle(file, &information) != 0;
    const DWORD attributes = read ? information.dwFileAttributes : 0;
    if (!read || (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        reason = std::string("opening ") + shownAs + ": " +
                 ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
                      ? "it is a link, and the game locks only a file of its own"
                      : "it is not an ordinary file");
        CloseHandle(file);
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        reason = std::string("opening ") + shownAs + ": " + std::strerror(EMFILE);
        CloseHandle(file);
    }
    return fd;
}

LockTry lockOutcome(DWORD error) {
    switch (error) {
        case ERROR_LOCK_VIOLATION:
        case ERROR_IO_PENDING:
            return LockTry::HeldElsewhere;
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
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
    FileLock lock(fd);
    // The lock's one byte, never waited for.
    OVERLAPPED at{};
    if (LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd)),
                   LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        outcome = LockTry::Taken;
        return lock;
    }
    const DWORD error = GetLastError();
    outcome = lockOutcome(error);
    if (outcome != LockTry::HeldElsewhere)
        reason =
            std::string("locking ") + shownAs + ": " + std::strerror(errnoOfWindowsError(error));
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
