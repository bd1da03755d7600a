/*
 * Converts strings between UTF-8 and UTF-16 and maps Windows error codes to errno values. Both
 * conversions call the system twice: first with no buffer, to learn the size, then to fill a
 * string of exactly that size. takeWindowsError reads the last error the system left, so it has to
 * run before another system call can replace it.
 */
#include "platform/windows_text.h"

#include <windows.h>

#include <cerrno>

namespace contraband {

std::wstring wideOf(std::string_view text) {
    // The system call reports a length of 0 as an error, so an empty text is answered here.
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    // The length is passed explicitly, so size counts no terminating zero; a failed call's 0 gives
    // an empty string.
    std::wstring wide(std::size_t(size > 0 ? size : 0), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string textOfWide(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string narrow(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size, nullptr,
                            nullptr);
    return narrow;
}

int errnoOfWindowsError(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_FILENAME_EXCED_RANGE:
            return EINVAL;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return ENOSYS;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        // An unlisted code still yields an errno other than 0, so it never reads as success.
        default:
            return EIO;
    }
}

int takeWindowsError() {
    errno = errnoOfWindowsError(GetLastError());
    return errno;
}

}  // namespace contraband
