#include "replay/replay_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace contraband {
namespace {

namespace fs = std::filesystem;

// A replay's folder is named after its process: "contraband-replay-PID-XXXXXX".
constexpr std::string_view kFolderPrefix = "contraband-replay-";

// The process whose replay made the folder of this name, or 0 when it is not one.
pid_t replayOf(const std::string& name) {
    if (!name.starts_with(kFolderPrefix)) return 0;
    const std::string_view rest = std::string_view(name).substr(kFolderPrefix.size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash != 7 ||
        rest.find_first_not_of("0123456789") != dash || dash > 9)
        return 0;
    return pid_t(std::stol(std::string(rest.substr(0, dash))));
}

bool endsWithAny(const std::string& name, const std::vector<std::string>& endings) {
    for (const std::string& ending : endings)
        if (name.ends_with(ending)) return true;
    return false;
}

bool writeNewFile(const fs::path& path, const std::string& contents) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::string_view rest = contents;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest.remove_prefix(std::size_t(written));
    }
    return ::close(fd) == 0 && rest.empty();
}

// Fills the fresh folder; gives the reason it could not.
std::string fill(const fs::path& folder, const std::optional<std::string>& dealerFile,
                 const GameFolderFiles& files) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files.folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!endsWithAny(name, files.pictureEndings) || !entry.is_regular_file(error)) continue;
        if (!fs::copy_file(entry.path(), folder / name, error))
            return "cannot copy " + name + ": " + error.message();
    }
    if (error) return "cannot read the game folder: " + error.message();
    if (dealerFile && !writeNewFile(folder / files.dealerFile, *dealerFile))
        return "cannot write " + files.dealerFile + ": " + std::strerror(errno);
    return {};
}

}  // namespace

std::unique_ptr<ReplayFolder> ReplayFolder::enter(const std::optional<std::string>& dealerFile,
                                                  const GameFolderFiles& files,
                                                  std::string& error) {
    std::error_code failure;
    fs::path gameFolder = fs::absolute(files.folder, failure);
    const fs::path temporary = fs::temp_directory_path(failure);
    std::string name =
        (temporary / (std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX"))
            .string();
    if (failure || ::mkdtemp(name.data()) == nullptr) {
        error = "cannot make a folder for the replay: " +
                (failure ? failure.message() : std::strerror(errno));
        return nullptr;
    }
    // From here the folder is removed again, whatever happens.
    std::unique_ptr<ReplayFolder> folder(new ReplayFolder(std::move(gameFolder), name));
    if (const std::string why = fill(name, dealerFile, files); !why.empty()) {
        error = "cannot make a folder for the replay: " + why;
        return nullptr;
    }
    if (::chdir(name.c_str()) != 0) {
        error = "cannot enter the replay's folder " + name + ": " + std::strerror(errno);
        return nullptr;
    }
    return folder;
}

ReplayFolder::~ReplayFolder() {
    std::error_code ignored;
    // The game folder may have gone; the replay's goes all the same.
    if (::chdir(gameFolder_.c_str()) != 0) fs::current_path("/", ignored);
    fs::remove_all(folder_, ignored);
}

void removeAbandonedReplayFolders() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
        const pid_t replay = replayOf(entry.path().filename().string());
        struct stat status {};
        // Only a folder of this user's (never through a link) whose process is gone.
        if (replay <= 0 || ::lstat(entry.path().c_str(), &status) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || ::kill(replay, 0) == 0 ||
            errno != ESRCH)
            continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

std::optional<std::string> readDealerFile(const GameFolderFiles& files) {
    return readWholeFile((files.folder / files.dealerFile).string(), files.dealerFileKind).bytes;
}

}  // namespace contraband
