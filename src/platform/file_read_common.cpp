// What reading a file means on every system (see file_read.h).

#include <cerrno>

#include "platform/file_read.h"

namespace contraband {

bool FileRead::missing() const {
    return error == ENOENT;
}

std::string describeBytes(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace contraband
