// Reading a whole file on Windows (see file_read.h).

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/file_read.h"
#include "platform/windows_text.h"

namespace contraband {
namespace {

FileRead refused(int error, std::string reason) {
    return {std::nullopt, error, std::move(reason)};
}

FileRead refusedBySystem() {
    const int error = takeWindowsError();
    return refused(error, std::strerror(error));
}

// Why a handle that is not an ordinary file on a disk is refused.
std::string notAFile(DWORD type) {
    if (type == FILE_TYPE_PIPE) return "it is a pipe, not a file";
    if (type == FILE_TYPE_CHAR) return "it is a device, not a file";
    return "it is not an ordinary file";
}

FileRead readOpenFile(HANDLE file, const FileKind& kind) {
    const DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) return refused(0, notAFile(type));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file, &information)) return refusedBySystem();
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return refused(EISDIR, "it is a folder");
    const auto size = (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (size > kind.mostBytes)
        return refused(0, "it is larger than the " + describeBytes(kind.mostBytes) + " a " +
                              kind.name + " may hold");
    // One byte more than the file says it holds, as on other systems: a file
    // that grows while it is read is no file of the game's.
    std::string bytes(std::size_t(size) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD now = 0;
        if (!ReadFile(file, bytes.data() + got, DWORD(bytes.size() - got), &now, nullptr))
            return refusedBySystem();
        if (now == 0) break;
        got += now;
    }
    if (got > size) return refused(0, "its length is not known beforehand");
    bytes.resize(got);
    return {std::move(bytes), 0, {}};
}

}  // namespace

FileRead readWholeFile(const std::string& path, const FileKind& kind) {
    // Others may read, replace or remove the file meanwhile, as on other
    // systems; a folder opens too, to be named as one.
    const HANDLE file = CreateFileW(wideOf(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return refusedBySystem();
    FileRead read = readOpenFile(file, kind);
    CloseHandle(file);
    return read;
}

}  // namespace contraband
