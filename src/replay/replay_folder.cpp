/*
 * Builds the throwaway folder a replay plays in, under the system's temporary one, and clears away
 * those left by processes that are gone. make() creates a freshly named folder, hands it to a
 * ReplayFolder and only then fills it, so a failed fill is cleaned up by the destructor. The
 * process id in the name is read back by removeAbandonedReplayFolders(), so freshName() and
 * replayOf() must agree on the format.
 */
#include "replay/replay_folder.h"

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/file_replace.h"
#include "platform/system.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;

// A replay's folder is named after its process: "contraband-replay-PID-XXXXXX".
constexpr std::string_view kFolderPrefix = "contraband-replay-";

// The process whose replay made the folder of this name, or 0 when it is not one.
ProcessId replayOf(const std::string& name) {
    if (!name.starts_with(kFolderPrefix)) return 0;
    const std::string_view rest = std::string_view(name).substr(kFolderPrefix.size());
    const auto dash = rest.find('-');
    // For "123-abcdef" the length is 10 and the dash is at 3, leaving 7: the dash and six
    // characters. The first non-digit must be that dash, and at most nine digits keep the number
    // within stoul's range.
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash != 7 ||
        rest.find_first_not_of("0123456789") != dash || dash > 9)
        return 0;
    // A name that carries process 0 gives 0 as well, and so counts as no replay's folder.
    return ProcessId(std::stoul(std::string(rest.substr(0, dash))));
}

bool endsWithAny(const std::string& name, const std::vector<std::string>& endings) {
    for (const std::string& ending : endings)
        if (name.ends_with(ending)) return true;
    return false;
}

bool writeNewFile(const fs::path& path, const std::string& contents) {
    FileOps& ops = systemFileOps();
    const int fd = ops.createExclusive(textOfPath(path).c_str(), std::nullopt);
    if (fd < 0) return false;
    const bool written = writeAll(ops, fd, contents);
    // The close stands first so that the descriptor is given back even after a failed write; a
    // failed close counts as a failure too.
    return ops.close(fd) == 0 && written;
}

// "PID-XXXXXX": this process's, with six letters or digits drawn at random.
std::string freshName(std::random_device& random) {
    constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = std::string(kFolderPrefix) + std::to_string(currentProcessId()) + "-";
    // The count must stay six, since replayOf() accepts no other length after the dash.
    for (int letter = 0; letter < 6; ++letter) name += kLetters[random() % kLetters.size()];
    return name;
}

// A folder of its own under the system's temporary one, made where nothing was,
// for the player alone.
std::optional<fs::path> makeFreshFolder(std::string& reason) {
    std::error_code failure;
    const fs::path temporary = fs::temp_directory_path(failure);
    std::random_device random;
    // create_directory returns false without an error when a folder of that name exists, which
    // leads to another name. A real error, the one from looking up the temporary folder included,
    // ends the loop.
    for (int attempt = 0; !failure && attempt < 100; ++attempt) {
        const fs::path folder = temporary / freshName(random);
        if (fs::create_directory(folder, failure)) {
            // The player's dealers are no one else's to read.
            fs::permissions(folder, fs::perms::owner_all, failure);
            return folder;
        }
    }
    reason = failure ? failure.message() : "every name tried was taken";
    return std::nullopt;
}

// Fills the fresh folder; gives the reason it could not.
std::string fill(const fs::path& folder, const std::optional<std::string>& dealerFile,
                 const GameFolderFiles& files) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files.folder, error)) {
        const std::string name = textOfPath(entry.path().filename());
        // A link to a regular file passes this test, and copy_file then copies what it points to.
        if (!endsWithAny(name, files.pictureEndings) || !entry.is_regular_file(error)) continue;
        if (!fs::copy_file(entry.path(), folder / entry.path().filename(), error))
            return "cannot copy " + name + ": " + error.message();
    }
    if (error) return "cannot read the game folder: " + error.message();
    // With no dealer file given the folder gets none, while one that is empty is still created.
    if (dealerFile && !writeNewFile(folder / pathOfText(files.dealerFile), *dealerFile))
        return "cannot write " + files.dealerFile + ": " + std::strerror(errno);
    return {};
}

}  // namespace

std::unique_ptr<ReplayFolder> ReplayFolder::make(const std::optional<std::string>& dealerFile,
                                                 const GameFolderFiles& files, std::string& error) {
    std::string reason;
    std::optional<fs::path> made = makeFreshFolder(reason);
    if (!made) {
        error = "cannot make a folder for the replay: " + reason;
        return nullptr;
    }
    // From here the folder is removed again, whatever happens.
    std::unique_ptr<ReplayFolder> folder(new ReplayFolder(std::move(*made)));
    if (const std::string why = fill(folder->path(), dealerFile, files); !why.empty()) {
        error = "cannot make a folder for the replay: " + why;
        return nullptr;
    }
    return folder;
}

// The error code keeps a failed removal from throwing out of the destructor.
ReplayFolder::~ReplayFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void removeAbandonedReplayFolders() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
        const ProcessId replay = replayOf(textOfPath(entry.path().filename()));
        // A fitting name is not enough: abandonedFolder() must also agree before anything is
        // deleted.
        if (replay == 0 || !abandonedFolder(entry.path(), replay)) continue;
        // Each removal has its own error code, so one folder that will not go does not stop the
        // others.
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

// Passes on only the bytes, so the caller cannot tell why there are none.
std::optional<std::string> readDealerFile(const GameFolderFiles& files) {
    return readWholeFile(textOfPath(files.folder / pathOfText(files.dealerFile)),
                         files.dealerFileKind)
        .bytes;
}

}  // namespace contraband
