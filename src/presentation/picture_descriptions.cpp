#include "presentation/picture_descriptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace contraband {
namespace {

// A few dozen short lines; anything larger is not the game's file.
constexpr std::size_t kLargestFile = 64 * 1024;

// Opened without blocking and read only when it is a plain file of a sane size:
// a pipe or a device in its place must not stall the game.
std::string readSmallFile(const char* path) {
    std::string text;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= kLargestFile) {
        text.resize(static_cast<std::size_t>(info.st_size));
        const ssize_t got = ::read(fd, text.data(), text.size());
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::close(fd);
    return text;
}

}  // namespace

std::string findDescription(std::string_view text, std::string_view name) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            line.remove_prefix(name.size() + 1);
            const auto first = line.find_first_not_of(' ');
            return first == std::string_view::npos ? std::string()
                                                   : std::string(line.substr(first));
        }
    }
    return {};
}

std::string pictureDescription(std::string_view name) {
    return findDescription(readSmallFile(kDescriptionsFileName), name);
}

}  // namespace contraband
