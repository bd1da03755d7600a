// The system seam on Windows (see system.h): paths go to the system in UTF-16.

#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/system.h"
#include "platform/windows_text.h"

namespace contraband {

void connectToConsole() {
    // Messages sent elsewhere (a file, a pipe, Wine's terminal) stay there.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
}

std::vector<std::string> commandLineArguments(int, char**) {
    // The narrow arguments are in the system's code page, which cannot hold
    // every name: the wide command line can.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(textOfWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::filesystem::path pathOfText(std::string_view text) {
    return wideOf(text);
}

std::string textOfPath(const std::filesystem::path& path) {
    return textOfWide(path.native());
}

EntryKind entryAt(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Nothing;
    // A symbolic link or a junction: a name that leads elsewhere.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::Link;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::Folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryKind::Other : EntryKind::File;
}

namespace {

// The volume and file index of a folder, links on the way followed; nothing
// when it is no folder.
std::optional<std::pair<DWORD, std::uint64_t>> folderIdentity(const std::filesystem::path& path) {
    // Opening a folder at all needs FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE folder = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool read = GetFileInformationByHandle(folder, &information) != 0;
    CloseHandle(folder);
    if (!read || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::nullopt;
    return std::pair{information.dwVolumeSerialNumber,
                     (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace

bool sameFolderOnDisk(const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto first = folderIdentity(a);
    return first && first == folderIdentity(b);
}

ProcessId currentProcessId() {
    return GetCurrentProcessId();
}

// The temporary folder is the user's own on Windows: a folder there is theirs.
bool abandonedFolder(const std::filesystem::path& folder, ProcessId process) {
    if (process == 0 || entryAt(folder) != EntryKind::Folder) return false;
    const HANDLE running = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process));
    // No such process any more; one that cannot be looked at is left alone.
    if (running == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(running, &code) != 0 && code != STILL_ACTIVE;
    CloseHandle(running);
    return ended;
}

std::optional<std::filesystem::path> programFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (got == 0) return std::nullopt;
        if (got < name.size()) {
            name.resize(got);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

std::optional<std::filesystem::path> usersGameFolder() {
    const wchar_t* data = _wgetenv(L"APPDATA");
    if (data == nullptr || *data == L'\0') return std::nullopt;
    return std::filesystem::path(data) / L"Contraband";
}

std::tm localCalendar(std::time_t when) {
    std::tm local{};
    localtime_s(&local, &when);
    return local;
}

bool outputIsTerminal() {
    return _isatty(_fileno(stdout)) != 0;
}

}  // namespace contraband
