#include "event_fixture.h"

#include <string>

namespace contraband::test {
namespace {

// `length` bytes of the pattern, from its byte `shift` on.
std::string patterned(std::size_t length, std::size_t shift) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes += char(patternByte(i + shift));
    return bytes;
}

}  // namespace

void EventFolder::SetUp() {
    for (const char* base : {"ruined", "fuck"}) {
        folder_.write(std::string(base) + ".000", imageFile(patterned(kScreenBytes, 0)));
        folder_.write(std::string(base) + ".plt", imageFile(patterned(768, 7)));
    }
    inFolder_.emplace(folder_);
}

}  // namespace contraband::test
