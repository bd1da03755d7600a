#pragma once
// What the fuzz targets share: a scratch folder to work in, files written into
// it, and a game on scripted keys with its clock fixed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "platform/file_replace.h"

namespace contraband::fuzz {

// Makes a scratch folder the working folder, the same one for the whole
// process; with the game's pictures and colour tables when asked.
void enterScratchFolder(bool withGameData);
void writeFile(const char* name, std::string_view bytes);
std::string readFile(const char* name);

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A game in the 320x200 mode on the given keys, with its clock fixed.
class ScriptedGame {
  public:
    explicit ScriptedGame(std::string_view keys, bool graphicsMode = true);

    // Runs `step` through the game's front door to its end; a script that runs
    // out of keys or a stop on a damaged file is how a game on arbitrary input
    // ends, not a fault.
    template <typename Step>
    void runToEnd(Step&& step) {
        session.play([&](Game&) { step(); });
    }

    HeadlessPlatform platform;
    GameSession session;
    Game& g;
};

// The replacement's system calls without waiting for the disk: a scratch folder
// needs no durability, and a fuzzer needs its speed.
class QuickFileOps final : public FileOps {
  public:
    int flush(int) override { return 0; }
    void flushFolder(const char*) override {}
};

}  // namespace contraband::fuzz
