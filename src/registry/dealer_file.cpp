#include "registry/dealer_file.h"

#include <iostream>
#include <optional>

#include "platform/file_read.h"
#include "registry/dealer_record.h"
#include "registry/rank_code.h"

namespace contraband {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Two million records and more: far beyond any player's, and still read at once.
constexpr FileKind kDealerFile{"dealer file", std::size_t(64) << 20};

FileRead readDealerFile() {
    return readWholeFile(kDealerFileName, kDealerFile);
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
    FileRead read = readDealerFile();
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

bool rewriteDealerFile(Game& g, std::string_view name, std::string_view rankLetter,
                       std::int32_t money, FileOps& ops) {
    // A missing file stops the program; one that is there but cannot be read
    // (a folder, no permission) is a save that failed.
    const FileRead old = readDealerFile();
    if (old.missing()) stopUnreadable(g.console, old);
    const std::string record = formatDealerRecord(name, buildRankCode(g.random, rankLetter), money);
    const auto shownColours = g.display.colourTable;
    g.pictures.blackoutPalette();
    const std::optional<std::string> failure =
        !old.bytes ? "reading " + std::string(kDealerFileName) + ": " + old.reason
                   : replaceFile(ops, kScratchFileName, kDealerFileName,
                                 prependRecord(record, *old.bytes));
    if (!failure) return true;
    // The message must be readable: the colours come back while it is shown.
    g.display.colourTable = shownColours;
    showNotSaved(g, *failure);
    g.pictures.blackoutPalette();
    return false;
}

}  // namespace contraband
