/*
 * Saves the frame on show as a numbered PNG in the game's screenshot folder. The picture is
 * encoded in memory first, so a frame that cannot be encoded leaves no folder or file behind. Then
 * the folder is opened, a free number is claimed by creating its file, and the bytes are written.
 * A step that fails gives its reason and ends the save without a path.
 */
#include "app/screenshots.h"

#include <cerrno>
#include <cstdio>

#include "app/png.h"
#include "platform/file_replace.h"
#include "platform/own_folder.h"
#include "platform/system.h"

namespace contraband {
namespace {

// The largest number that "%04d" prints in four digits, so the names keep one length and sort in
// number order.
constexpr int kMostScreenshots = 9999;

// The game's own screenshots folder, made when missing; nothing, with the reason.
std::optional<OwnFolder> openScreenshotFolder(const std::filesystem::path& folder,
                                              std::string& reason) {
    std::optional<OwnFolder> opened = OwnFolder::open(folder, reason);
    // Asked only after a failed open, to replace the general reason with one that names the link.
    if (!opened && entryAt(folder) == EntryKind::Link)
        reason =
            textOfPath(folder) + " is a link; screenshots are saved only in a folder of its own";
    return opened;
}

// The first free number's file, made afresh; -1 with the reason.
int createFirstFree(const OwnFolder& folder, std::string& name, std::string& reason) {
    for (int number = 1; number <= kMostScreenshots; ++number) {
        char numbered[32];
        std::snprintf(numbered, sizeof numbered, "contraband-%04d.png", number);
        // Creating the file is itself the test for a free number, so nothing can take the name
        // between a check and the creation. A gap is filled first: with 0001 and 0003 present,
        // 0002 is made.
        const int fd = folder.createFile(numbered);
        if (fd >= 0) {
            name = numbered;
            return fd;
        }
        // Whatever stands there, a file, a link or a folder, is not written over.
        if (errno != EEXIST) {
            reason = describeFailure("creating", textOfPath(folder.path() / numbered).c_str());
            return -1;
        }
    }
    reason =
        textOfPath(folder.path()) + " holds " + std::to_string(kMostScreenshots) + " screenshots";
    return -1;
}

}  // namespace

ScreenshotSaved saveScreenshot(const std::filesystem::path& gameFolder, const Frame& frame) {
    if (frame.pixels == nullptr || frame.palette == nullptr) return {{}, "no picture on show"};
    const auto png =
        encodePng(frame.width, frame.height,
                  std::span(frame.pixels, static_cast<std::size_t>(frame.width * frame.height)),
                  std::span<const std::uint8_t, 768>(frame.palette, 768));
    if (!png) return {{}, "the picture cannot be made"};
    ScreenshotSaved saved;
    const std::optional<OwnFolder> folder =
        openScreenshotFolder(gameFolder / kScreenshotFolder, saved.reason);
    if (!folder) return saved;
    std::string name;
    const int fd = createFirstFree(*folder, name, saved.reason);
    if (fd < 0) return saved;
    FileOps& ops = systemFileOps();
    const bool written = writeAll(ops, fd, *png);
    // Kept before the close, which may set errno itself.
    const int error = errno;
    // The close stands first so that it runs even after a failed write. Its own failure counts
    // too, as a late write error may show only there.
    if (ops.close(fd) == 0 && written) {
        saved.path = folder->path() / name;
    } else {
        saved.reason = describeFailure("writing", textOfPath(folder->path() / name).c_str(),
                                       written ? errno : error);
        // Half a picture is not left behind to hold the number.
        folder->removeFile(name);
    }
    return saved;
}

}  // namespace contraband
