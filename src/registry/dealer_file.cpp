#include "registry/dealer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"

namespace contraband {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Reads the file's bytes into `contents`; gives 0, or the reason it could not.
int readWholeFile(const char* path, std::string& contents) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        contents.append(buffer, std::size_t(got));
    }
    const int error = got < 0 ? errno : 0;
    ::close(fd);
    return error;
}

[[noreturn]] void stopUnreadable(Console& console, int error) {
    std::cerr << "contraband: " << kDealerFileName << ": " << std::strerror(error) << '\n';
    console.stopWithError("File not found", kDealerFileName);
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
    std::string contents;
    if (const int error = readWholeFile(kDealerFileName, contents)) stopUnreadable(console, error);
    return contents;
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
    std::string oldContents;
    const int readError = readWholeFile(kDealerFileName, oldContents);
    if (readError == ENOENT) stopUnreadable(g.console, readError);
    const std::string record = formatDealerRecord(name, buildRankCode(g.random, rankLetter), money);
    const auto shownColours = g.display.colourTable;
    g.pictures.blackoutPalette();
    const std::optional<std::string> failure =
        readError ? describeFailure("reading", kDealerFileName, readError)
                  : replaceFile(ops, kScratchFileName, kDealerFileName,
                                prependRecord(record, oldContents));
    if (!failure) return true;
    // The message must be readable: the colours come back while it is shown.
    g.display.colourTable = shownColours;
    showNotSaved(g, *failure);
    g.pictures.blackoutPalette();
    return false;
}

}  // namespace contraband
