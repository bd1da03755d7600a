/*
 * Replaces a file through a scratch file, reaching the rename only when clearing, creating,
 * writing, flushing and closing have all worked. System calls go through the FileOps passed in, so
 * a caller can swap some of them, as the in-place writer does. The first step to fail turns errno
 * into text before another call can change it, and that text is handed up as the result; an empty
 * optional means success.
 */
#include "platform/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/game_folder.h"
#include "platform/system.h"

namespace contraband {

// One write may take only part of the data, so the view shrinks by what was taken until nothing is
// left. Empty contents succeed without a write.
bool writeAll(FileOps& ops, int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ops.write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that takes nothing sets no errno, yet the caller builds its message from it;
            // going round again could loop for ever.
            if (written == 0) errno = EIO;
            return false;
        }
        contents.remove_prefix(std::size_t(written));
    }
    return true;
}

namespace {

// Fills the scratch file; gives the reason it could not, with the file closed.
std::optional<std::string> writeScratch(FileOps& ops, int fd, const char* scratch,
                                        std::string_view contents) {
    std::optional<std::string> reason;
    if (!writeAll(ops, fd, contents)) {
        reason = describeFailure("writing", scratch);
    } else if (ops.flush(fd) != 0) {
        reason = describeFailure("flushing", scratch);
    }
    // The close comes first in the test so that the descriptor is released after a failed write
    // too. An earlier reason is kept, being the cause.
    if (ops.close(fd) != 0 && !reason) reason = describeFailure("closing", scratch);
    return reason;
}

}  // namespace

FileOps& systemFileOps() {
    static FileOps ops;
    return ops;
}

std::string describeFailure(std::string_view step, const char* path, int error) {
    return std::string(step) + " " + path + ": " + std::strerror(error);
}

std::optional<std::string> replaceFile(FileOps& ops, const char* scratch, const char* target,
                                       std::string_view contents) {
    // An empty folder joined to a path leaves the path as it is.
    return replaceFileIn(ops, {}, scratch, target, contents);
}

std::optional<std::string> replaceFileIn(FileOps& ops, const std::filesystem::path& folder,
                                         const char* scratchName, const char* targetName,
                                         std::string_view contents) {
    const std::string scratchPath = textOfPath(folder / pathOfText(scratchName));
    const std::string targetPath = textOfPath(folder / pathOfText(targetName));
    const char* scratch = scratchPath.c_str();
    const char* target = targetPath.c_str();
    std::optional<std::string> reason;
    // A scratch file left by a save that was killed, or a link planted there:
    // neither is written through nor kept.
    if (ops.remove(scratch) != 0 && errno != ENOENT) {
        reason = describeFailure("removing", scratchName);
    } else if (const int fd = ops.createExclusive(scratch, permissionsToKeep(target)); fd < 0) {
        reason = describeFailure("creating", scratchName);
    } else {
        reason = writeScratch(ops, fd, scratchName, contents);
    }
    if (!reason && ops.rename(scratch, target) != 0)
        reason = describeFailure("replacing", targetName);
    if (reason) {
        // The reason is text by now, so this call may change errno; its own failure is ignored.
        ops.remove(scratch);
        return reason;
    }
    ops.flushFolder(target);
    return std::nullopt;
}

bool writeFileInPlace(const std::string& path, std::string_view contents) {
    class Quick final : public FileOps {
      public:
        // Zero is success to writeScratch, which then goes on to close.
        int flush(int) override { return 0; }
        void flushFolder(const char*) override {}
    };
    Quick ops;
    // "run.txt" goes through "run.txt.new" in the same folder, so the rename stays on one file
    // system.
    const std::string scratch = path + kScratchEnding;
    return !replaceFile(ops, scratch.c_str(), path.c_str(), contents);
}

}  // namespace contraband
