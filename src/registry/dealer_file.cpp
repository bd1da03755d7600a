#include "registry/dealer_file.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>

#include "platform/clocks.h"
#include "platform/file_lock.h"
#include "platform/file_read.h"
#include "platform/system.h"
#include "registry/dealer_record.h"
#include "registry/rank_code.h"

namespace contraband {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string inFolder(const std::filesystem::path& folder, const char* name) {
    return textOfPath(folder / pathOfText(name));
}

FileRead readDealerFile(const std::filesystem::path& folder) {
    return readWholeFile(inFolder(folder, kDealerFileName), kDealerFileKind);
}

[[noreturn]] void stopUnreadable(Console& console, const FileRead& read) {
    stopWithError(console, "File not found",
                  std::string("cannot read ") + kDealerFileName + ": " + read.reason);
}

// Another copy is saving: the window stays alive and its title says why the
// game waits, and stderr too once the wait is long. Only a closed window ends
// the wait: giving up on its own would lose the dealer.
class OtherCopyWait {
  public:
    explicit OtherCopyWait(Game& g) : g_(g) {}

    bool operator()() {
        Platform& platform = g_.platform;
        const double now = platform.monotonicSeconds();
        if (!since_) {
            since_ = now;
            g_.console.text.setStatusNote(kWaitingForOtherCopy);
        }
        if (!told_ && now - *since_ >= kDealerLockPatienceSeconds) {
            told_ = true;
            std::cerr << "contraband: another copy of the game is saving its dealer; waiting for "
                      << kDealerLockName << '\n';
        }
        g_.console.text.present();
        const double tried = steadySeconds();
        platform.idle(kDealerLockTrySeconds);
        // A backend on virtual time comes back at once; the next try still
        // waits its turn, so that copies waiting together leave the processor
        // to the one saving.
        const double left = tried + kDealerLockTrySeconds - steadySeconds();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        return !platform.closed();
    }

  private:
    Game& g_;
    std::optional<double> since_;
    bool told_ = false;
};

struct DealerLock {
    std::optional<FileLock> lock;
    std::optional<std::string> unlocked;  // no lock, as the file system keeps none: why
    std::optional<std::string> failure;   // no lock, and no save: why
};

DealerLock takeDealerLock(const std::string& lockFile, const LockWait& waitForOtherCopy) {
    for (;;) {
        LockTry outcome = LockTry::Failed;
        std::string reason;
        std::optional<FileLock> lock =
            FileLock::tryTake(lockFile.c_str(), outcome, reason, kDealerLockName);
        switch (outcome) {
            case LockTry::Taken:
                return {std::move(lock), {}, {}};
            case LockTry::Unsupported:
                return {{}, std::move(reason), {}};
            case LockTry::Failed:
                return {{}, {}, std::move(reason)};
            case LockTry::HeldElsewhere:
                if (!waitForOtherCopy())
                    return {{}, {}, "the game was closed while another copy of it was saving"};
                break;
        }
    }
}

// The message must be readable: the colours come back while it is shown.
template <typename Show>
void showInColours(Game& g, const std::array<Rgb, 256>& colours, Show&& show) {
    g.display.colourTable = colours;
    show();
    g.pictures.blackoutPalette();
}

// The lines under what the screen shows, after an empty one, until a key.
void showUntilKey(Game& g, std::initializer_list<std::string_view> lines) {
    TextConsole& text = g.console.text;
    text.lineEnd();
    for (const std::string_view line : lines) text.printText(line, true);
    text.lineEnd();
    text.printText("Hit any key", true);
    g.console.keyboard.waitKey();
}

void showSavedUnlocked(Game& g, const std::string& reason) {
    std::cerr << "contraband: " << reason
              << ": the dealer was saved without a lock; two copies of the game saving at "
                 "once are not safe in this folder\n";
    showUntilKey(g, {"Saved, but this folder cannot lock", "its files: two copies of the game",
                     "saving at once are not safe here."});
}

void showNotSaved(Game& g, const std::string& reason) {
    std::cerr << "contraband: the dealer was not saved: " << reason << '\n';
    showUntilKey(g, {"YOUR DEALER WAS NOT SAVED!", reason});
}

}  // namespace

std::string loadDealerFile(Console& console) {
    FileRead read = readDealerFile(console.gameFolder());
    if (!read.bytes) stopUnreadable(console, read);
    return std::move(*read.bytes);
}

std::string prependRecord(std::string_view record, std::string_view oldContents) {
    std::string contents;
    contents.append(record).append(kLineEnd).append(oldContents);
    if (!oldContents.empty() && !oldContents.ends_with('\r') && !oldContents.ends_with('\n')) {
        contents.append(kLineEnd);
    }
    return contents;
}

DealerFileSave saveOnTopOfDealerFile(FileOps& ops, const std::function<std::string()>& makeRecord,
                                     const LockWait& waitForOtherCopy,
                                     const std::filesystem::path& folder) {
    // Another copy of the game may be saving: the file is read once this copy
    // alone may change it, so that neither copy's record is lost.
    const DealerLock taken = takeDealerLock(inFolder(folder, kDealerLockName), waitForOtherCopy);
    if (taken.failure) return {{}, taken.failure, {}};
    FileRead old = readDealerFile(folder);
    if (old.missing()) return {std::move(old), {}, {}};
    const std::string record = makeRecord();
    if (!old.bytes) return {{}, "reading " + std::string(kDealerFileName) + ": " + old.reason, {}};
    return {{},
            replaceFileIn(ops, folder, kScratchFileName, kDealerFileName,
                          prependRecord(record, *old.bytes)),
            taken.unlocked};
}

bool rewriteDealerFile(Game& g, std::string_view name, std::string_view rankLetter,
                       std::int32_t money, FileOps& ops) {
    const auto shownColours = g.display.colourTable;
    const DealerFileSave save = saveOnTopOfDealerFile(
        ops,
        [&] {
            std::string record =
                formatDealerRecord(name, buildRankCode(g.random, rankLetter), money);
            g.pictures.blackoutPalette();
            return record;
        },
        OtherCopyWait(g), g.console.gameFolder());
    g.console.text.setStatusNote({});
    // A missing file stops the program; one that is there but cannot be read
    // (a folder, no permission) is a save that failed.
    if (save.missing) stopUnreadable(g.console, *save.missing);
    if (save.failure) {
        showInColours(g, shownColours, [&] { showNotSaved(g, *save.failure); });
        return false;
    }
    if (save.unlocked && !std::exchange(g.savedUnlockedTold, true))
        showInColours(g, shownColours, [&] { showSavedUnlocked(g, *save.unlocked); });
    return true;
}

}  // namespace contraband
