#include "event_fixture.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace contraband::test {
namespace {

void writeImageFile(const std::filesystem::path& path, std::size_t length, std::size_t shift) {
    std::vector<std::uint8_t> bytes{0xFD, 0, 0xA0, 0, 0, std::uint8_t(length), std::uint8_t(length >> 8)};
    for (std::size_t i = 0; i < length; ++i) bytes.push_back(patternByte(i + shift));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

}  // namespace

void EventFolder::SetUp() {
    previous_ = std::filesystem::current_path();
    std::string name = (std::filesystem::temp_directory_path() / "events-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
    std::filesystem::current_path(folder_);
    for (const char* base : {"ruined", "fuck"}) {
        writeImageFile(std::string(base) + ".000", kScreenBytes, 0);
        writeImageFile(std::string(base) + ".plt", 768, 7);
    }
}

void EventFolder::TearDown() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
}

std::vector<std::uint8_t> keyBytes(std::string_view keys) { return {keys.begin(), keys.end()}; }

}  // namespace contraband::test
