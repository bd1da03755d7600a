/*
 * Decides which folder the game plays in and, when it is the player's own, fills it with the data
 * files. A folder named on the command line comes first, then the user's own folder, then the
 * working directory. Only the second is prepared: its data files are replaced at every start,
 * while the dealer file is created only if its name is free. Failures come back as one line of
 * text.
 */
#include "app/game_folder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/system.h"
#include "presentation/key_boxes.h"
#include "presentation/picture_descriptions.h"
#include "presentation/pictures.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;

// The comparison is case-sensitive. A new kind of data file has to be added here, or it is left
// out of the copy without a message.
bool isDataFile(const std::string& name) {
    return name.ends_with(".000") || name.ends_with(".plt") || name == kKeyBoxFileName ||
           name == kDescriptionsFileName;
}

// Copies one data file in place of what stands at its name.
std::optional<std::string> copyDataFile(const fs::path& from, const fs::path& to) {
    // The source is read in full before the target is touched, so an unreadable source leaves the
    // earlier copy as it was. The new bytes go through a scratch name beside the target, the
    // target's name with ".new" added.
    const std::string name = textOfPath(from.filename());
    const FileRead read = readWholeFile(textOfPath(from), kPictureFile);
    if (!read.bytes) return "cannot read " + textOfPath(from) + ": " + read.reason;
    FileOps& ops = systemFileOps();
    const std::string scratch = textOfPath(to) + ".new";
    if (const auto reason = replaceFile(ops, scratch.c_str(), textOfPath(to).c_str(), *read.bytes))
        return "cannot copy " + name + " into the game folder: " + *reason;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> prepareGameFolder(const fs::path& folder, const fs::path& dataFolder,
                                             const std::string& dealerFile) {
    const std::string shown = textOfPath(folder);
    // One file stands for the whole set. Looking for it before anything is created means that a
    // wrong data folder leaves no new game folder behind.
    if (!fs::exists(dataFolder / "misc.000"))
        return "the game's data files are not in " + textOfPath(dataFolder);
    std::error_code error;
    // A folder that already exists is no error here; the check of entryAt below decides whether
    // what stands there will do.
    fs::create_directories(folder, error);
    if (error) return "cannot make the game folder " + shown + ": " + error.message();
    if (entryAt(folder) != EntryKind::Folder)
        return "the game folder " + shown + " is not a folder of its own";
    // If the data folder cannot be opened, the iterator starts at its end and the loop does not
    // run; the test of error after the loop reports it.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, error)) {
        if (!isDataFile(textOfPath(entry.path().filename()))) continue;
        if (auto reason = copyDataFile(entry.path(), folder / entry.path().filename()))
            return reason;
    }
    if (error)
        return "cannot read the data files in " + textOfPath(dataFolder) + ": " + error.message();
    // Made where nothing stands: a file that is there, or anything else, is the player's.
    FileOps& ops = systemFileOps();
    // Only the existence of the file is wanted, so the new descriptor is closed at once with
    // nothing written.
    const int fd =
        ops.createExclusive(textOfPath(folder / pathOfText(dealerFile)).c_str(), std::nullopt);
    if (fd >= 0) ops.close(fd);
    return std::nullopt;
}

// A failure at one choice is returned and does not lead on to the next: a bad --game-folder is not
// replaced by the user's own folder, nor a failed preparation by the working directory.
ChosenFolder chooseGameFolder(const Options& options, const std::optional<fs::path>& dataFolder,
                              const std::string& dealerFile) {
    std::error_code error;
    if (options.gameFolder) {
        // Made absolute so that the path keeps its meaning if the working directory changes later.
        const fs::path named = fs::absolute(pathOfText(*options.gameFolder), error);
        if (error || !fs::is_directory(named, error))
            return {std::nullopt, "the game folder " + *options.gameFolder + " is not a folder",
                    true};
        return {named, {}};
    }
    if (const std::optional<fs::path> own = usersGameFolder()) {
        if (!dataFolder) return {std::nullopt, "cannot find the folder of the program"};
        if (const auto reason = prepareGameFolder(*own, *dataFolder, dealerFile))
            return {std::nullopt, *reason};
        return {own, {}};
    }
    fs::path here = fs::current_path(error);
    if (error)
        return {std::nullopt, "cannot find the folder the game started in: " + error.message()};
    return {here, {}};
}

}  // namespace contraband
