// The system seam on POSIX systems (see system.h): paths are bytes, taken as
// they come.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/system.h"

namespace contraband {

// Nothing to do: a POSIX program inherits its standard streams from whatever started it.
void connectToConsole() {}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

std::filesystem::path pathOfText(std::string_view text) {
    return std::string(text);
}

std::string textOfPath(const std::filesystem::path& path) {
    return path.string();
}

EntryKind entryAt(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at a link itself, so even one that leads nowhere is a Link. Any failure, a
    // refused permission too, counts as Nothing.
    if (::lstat(path.c_str(), &status) != 0) return EntryKind::Nothing;
    if (S_ISLNK(status.st_mode)) return EntryKind::Link;
    if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

bool sameFolderOnDisk(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat first {};
    struct stat second {};
    // stat follows links, so a folder matches a link to it. File numbers are unique only within
    // one device, hence both are compared; with both equal, one folder test covers the two.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           S_ISDIR(first.st_mode) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

ProcessId currentProcessId() {
    return ProcessId(::getpid());
}

bool abandonedFolder(const std::filesystem::path& folder, ProcessId process) {
    struct stat status {};
    // Process 0 is refused because kill would take it as the caller's own group. Signal 0 sends
    // nothing and only checks: ESRCH means the process is gone, while EPERM means it runs under
    // another user, so the folder is not abandoned.
    return process > 0 && ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && ::kill(pid_t(process), 0) != 0 && errno == ESRCH;
}

std::optional<std::filesystem::path> programFolder() {
    std::error_code failed;
    // This link exists on Linux; where it cannot be read, the error code leads to an empty result
    // instead of an exception.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return std::nullopt;
    return program.parent_path();
}

std::optional<std::filesystem::path> usersGameFolder() {
    return std::nullopt;
}

std::tm localCalendar(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    return local;
}

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) != 0;
}

}  // namespace contraband
