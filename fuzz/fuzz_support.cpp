/*
 * Gives a fuzz target a temporary working folder and a game on scripted keys. The first
 * enterScratchFolder call makes the folder and moves the process into it, so it has to come before
 * writeFile and readFile, whose relative names resolve there. An exit handler removes the folder.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace contraband::fuzz {
namespace {

namespace fs = std::filesystem;

fs::path scratchRoot() {
    // A memory-backed folder where there is one: fuzzers write files at every input.
    std::error_code error;
    if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

fs::path& scratchFolder() {
    static fs::path folder;
    return folder;
}

void removeScratchFolder() {
    // Taking the error code keeps a failed removal from throwing inside an exit handler, which
    // would terminate the process.
    std::error_code ignored;
    fs::remove_all(scratchFolder(), ignored);
}

}  // namespace

void enterScratchFolder(bool withGameData) {
    // A set path marks the work as done, so withGameData counts only on the first call.
    if (!scratchFolder().empty()) return;
    std::string pattern = (scratchRoot() / "contraband-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    scratchFolder() = pattern;
    // The static path was constructed above, before this registration, so it is destroyed only
    // after the handler has used it.
    std::atexit(removeScratchFolder);
    if (withGameData) {
        for (const auto& entry : fs::directory_iterator(CONTRABAND_DATA_DIR))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                fs::copy_file(entry.path(), scratchFolder() / entry.path().filename());
    }
    fs::current_path(scratchFolder());
}

void writeFile(const char* name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

ScriptedGame::ScriptedGame(std::string_view keys, bool graphicsMode)
    : platform(std::vector<std::uint8_t>(keys.begin(), keys.end()), 36000.0),
      session(platform),
      g(session.game()) {
    if (graphicsMode) g.console.text.setScreenMode(ScreenMode::Graphics320);
}

}  // namespace contraband::fuzz
