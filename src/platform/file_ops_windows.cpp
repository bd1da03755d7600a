// The file operations of the game on Windows: the system calls of a
// replacement (file_replace.h) and the game's own folders (own_folder.h).
// Files are opened through the system's handles and handed on as the C
// library's descriptors; nothing is ever opened through a link or a junction.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/file_replace.h"
#include "platform/own_folder.h"
#include "platform/windows_text.h"

namespace contraband {
namespace {

// A new file where nothing stands, not even a link (which the last flag keeps
// from being followed); others may read, rename or remove it meanwhile, as on
// other systems.
int createNew(const std::wstring& path) {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        takeWindowsError();
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        errno = EMFILE;
    }
    return fd;
}

}  // namespace

std::optional<mode_t> permissionsToKeep(const char*) {
    // A new file takes the folder's permissions, as every file on Windows.
    return std::nullopt;
}

int FileOps::createExclusive(const char* path, std::optional<mode_t>) {
    return createNew(wideOf(path));
}
ssize_t FileOps::write(int fd, const char* data, std::size_t size) {
    return _write(fd, data, unsigned(std::min<std::size_t>(size, INT_MAX)));
}
int FileOps::flush(int fd) {
    if (FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) return 0;
    takeWindowsError();
    return -1;
}
int FileOps::close(int fd) {
    return _close(fd);
}
int FileOps::rename(const char* from, const char* to) {
    // Puts the name in place of whatever file (or link) is there, never
    // writing through it, and returns once the change is on the disk.
    if (MoveFileExW(wideOf(from).c_str(), wideOf(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    takeWindowsError();
    return -1;
}
int FileOps::remove(const char* path) {
    // A link is removed itself, never what it leads to.
    if (DeleteFileW(wideOf(path).c_str())) return 0;
    takeWindowsError();
    return -1;
}
void FileOps::flushFolder(const char*) {
    // The rename waited for the disk already (MOVEFILE_WRITE_THROUGH).
}

std::optional<OwnFolder> OwnFolder::open(const std::filesystem::path& path, std::string& reason) {
    if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        reason = describeFailure("making", textOfWide(path.native()).c_str(), takeWindowsError());
        return std::nullopt;
    }
    // Held without leave to delete or rename it, so that it stays this folder
    // while files are made in it by name.
    const HANDLE folder = CreateFileW(
        path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        reason = describeFailure("opening", textOfWide(path.native()).c_str(), takeWindowsError());
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = GetFileInformationByHandle(folder, &information) != 0;
    const DWORD attributes = read ? information.dwFileAttributes : 0;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        CloseHandle(folder);
        const std::string shown = textOfWide(path.native());
        reason = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
                     ? shown + " is a link"
                     : describeFailure("opening", shown.c_str(), ENOTDIR);
        return std::nullopt;
    }
    return OwnFolder(reinterpret_cast<std::intptr_t>(folder), path);
}

int OwnFolder::createFile(const std::string& name) const {
    return createNew((path_ / wideOf(name)).native());
}

void OwnFolder::removeFile(const std::string& name) const {
    DeleteFileW((path_ / wideOf(name)).c_str());
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)) {
    other.handle_ = 0;
}

OwnFolder::~OwnFolder() {
    if (handle_ != 0) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace contraband
