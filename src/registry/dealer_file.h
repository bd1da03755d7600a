#pragma once
// The dealer file in the game folder: every dealer who ever saved, one record a
// line, newest first. Each operation opens, uses and closes it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/game_folder.h"

namespace contraband {

// Two million records and more: far beyond any player's, and still read at once.
inline constexpr FileKind kDealerFileKind{"dealer file", std::size_t(64) << 20};
// How long a copy waits for another's save before it says so on stderr.
inline constexpr double kDealerLockPatienceSeconds = 3.0;
// How often a waiting copy tries the lock again.
inline constexpr double kDealerLockTrySeconds = 0.05;
// What the window's title says while a copy waits for another's save.
inline constexpr const char* kWaitingForOtherCopy = "waiting for another copy of the game to save";

// The whole file as raw bytes; a file that cannot be read stops the program.
std::string loadDealerFile(Console& console);

// The new contents of the file: the record on top, every old byte below it
// untouched, and a line end after an old last line that had none.
std::string prependRecord(std::string_view record, std::string_view oldContents);

struct DealerFileSave {
    std::optional<FileRead> missing;     // the file was not there: nothing was written
    std::optional<std::string> failure;  // else the reason the record is not on file
    // Saved without the lock, since the folder's file system keeps none: why.
    std::optional<std::string> unlocked;
};

// Called while another copy holds the lock: waits a little and gives whether
// to try again; false ends the wait, and the save, with nothing written.
using LockWait = std::function<bool()>;

// Puts the record that `makeRecord` gives on top of the file, under the lock:
// the file is read, the record made and the new file put in place while no
// other copy can change it. `makeRecord` is called once the file was found.
// Where the file system keeps no locks, the save goes on without. The files are
// those of the game folder `folder` (empty: the folder the program was started in).
DealerFileSave saveOnTopOfDealerFile(FileOps& ops, const std::function<std::string()>& makeRecord,
                                     const LockWait& waitForOtherCopy,
                                     const std::filesystem::path& folder = {});

// Writes a new record for the dealer on top of the file, with a fresh code for
// the letter, and blacks out the colour table. When the file cannot be
// replaced, it stays as it was, the reason goes to stderr, and the screen says
// so until a key is pressed. While another copy saves, the window's title says
// the game waits, for as long as it takes; a window closed meanwhile ends the
// game with the dealer not saved, which stderr says. The first save of a run
// made without a lock says so once, on stderr and on the screen. Gives whether
// the dealer was saved.
bool rewriteDealerFile(Game& g, std::string_view name, std::string_view rankLetter,
                       std::int32_t money, FileOps& ops = systemFileOps());

}  // namespace contraband
