#include "app/screenshots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/png.h"
#include "platform/file_replace.h"

namespace contraband {
namespace {

constexpr int kMostScreenshots = 9999;

// The game's own screenshots folder, made when missing; -1 with the reason.
int openScreenshotFolder(const std::filesystem::path& folder, std::string& reason) {
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        reason = describeFailure("making", folder.c_str());
        return -1;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) return fd;
    struct stat status {};
    if (errno == ELOOP || (::lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode)))
        reason = folder.string() + " is a link; screenshots are saved only in a folder of its own";
    else
        reason = describeFailure("opening", folder.c_str());
    return -1;
}

// The first free number's file, made afresh; -1 with the reason.
int createFirstFree(int folder, const std::filesystem::path& folderPath,
                    std::filesystem::path& path, std::string& reason) {
    for (int number = 1; number <= kMostScreenshots; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "contraband-%04d.png", number);
        const int fd = openNewFile(folder, name);
        if (fd >= 0) {
            path = folderPath / name;
            return fd;
        }
        // Whatever stands there, a file, a link or a folder, is not written over.
        if (errno != EEXIST) {
            reason = describeFailure("creating", (folderPath / name).c_str());
            return -1;
        }
    }
    reason = folderPath.string() + " holds " + std::to_string(kMostScreenshots) + " screenshots";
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
    const std::filesystem::path folderPath = gameFolder / kScreenshotFolder;
    ScreenshotSaved saved;
    const int folder = openScreenshotFolder(folderPath, saved.reason);
    if (folder < 0) return saved;
    std::filesystem::path path;
    const int fd = createFirstFree(folder, folderPath, path, saved.reason);
    if (fd >= 0) {
        const bool written = writeAll(systemFileOps(), fd, *png);
        const int error = errno;
        if (::close(fd) == 0 && written) {
            saved.path = path;
        } else {
            saved.reason = describeFailure("writing", path.c_str(), written ? errno : error);
            ::unlinkat(folder, path.filename().c_str(), 0);
        }
    }
    ::close(folder);
    return saved;
}

}  // namespace contraband
