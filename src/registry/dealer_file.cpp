#include "registry/dealer_file.h"

#include <iostream>
#include <optional>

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
    console.stopWithError("File not found",
                          std::string("cannot read ") + kDealerFileName + ": " + read.reason);
}

void showNotSaved(Game& g, const std::string& reason) {
    std::cerr << "contraband: the dealer was not saved: " << reason << '\n';
    Console& console = g.console;
    console.lineEnd();
    console.printText("YOUR DEALER WAS NOT SAVED!", true);
    console.printText(reason, true);
    console.lineEnd();
    console.printText("Hit any key", true);
    console.waitKey();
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
                                     std::chrono::milliseconds patience,
                                     const std::filesystem::path& folder) {
    std::string reason;
    // Another copy of the game may be saving: the file is read once this copy
    // alone may change it, so that neither copy's record is lost.
    const auto lock = FileLock::take(
        inFolder(folder, kDealerLockName).c_str(), patience,
        [] {
            std::cerr << "contraband: another copy of the game is saving its dealer; waiting for "
                      << kDealerLockName << '\n';
        },
        reason);
    if (!lock) return {{}, reason};
    FileRead old = readDealerFile(folder);
    if (old.missing()) return {std::move(old), {}};
    const std::string record = makeRecord();
    if (!old.bytes) return {{}, "reading " + std::string(kDealerFileName) + ": " + old.reason};
    return {{},
            replaceFileIn(ops, folder, kScratchFileName, kDealerFileName,
                          prependRecord(record, *old.bytes))};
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
        kDealerLockPatience, g.console.gameFolder());
    // A missing file stops the program; one that is there but cannot be read
    // (a folder, no permission) is a save that failed.
    if (save.missing) stopUnreadable(g.console, *save.missing);
    const std::optional<std::string>& failure = save.failure;
    if (!failure) return true;
    // The message must be readable: the colours come back while it is shown.
    g.display.colourTable = shownColours;
    showNotSaved(g, *failure);
    g.pictures.blackoutPalette();
    return false;
}

}  // namespace contraband
