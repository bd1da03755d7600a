#include "event_fixture.h"

#include <string>

namespace contraband::test {
namespace {

std::string imageFile(std::size_t length, std::size_t shift) {
    std::string bytes{'\xFD', 0, '\xA0', 0, 0, char(length & 0xFF), char(length >> 8)};
    for (std::size_t i = 0; i < length; ++i) bytes += char(patternByte(i + shift));
    return bytes;
}

}  // namespace

void EventFolder::SetUp() {
    for (const char* base : {"ruined", "fuck"}) {
        folder_.write(std::string(base) + ".000", imageFile(kScreenBytes, 0));
        folder_.write(std::string(base) + ".plt", imageFile(768, 7));
    }
    inFolder_.emplace(folder_);
}

std::vector<std::uint8_t> keyBytes(std::string_view keys) {
    return {keys.begin(), keys.end()};
}

}  // namespace contraband::test
