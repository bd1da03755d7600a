#pragma once
// Runs the game's screens in-process, inside a game folder, with a key script.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/screens.h"
#include "platform/headless_platform.h"
#include "presentation/program_end.h"
#include "support/scenario.h"

namespace contraband::test {

struct Session {
    explicit Session(std::string_view keys)
        : platform(std::vector<std::uint8_t>(keys.begin(), keys.end()), 36000.0),
          random([this] { return platform.timeOfDay(); }),
          game(std::make_unique<Game>(platform, random)) {}

    // The screen's answer, or nothing when it was still waiting for a key as the script ran out.
    template <class ScreenFunction>
    std::optional<Next> run(ScreenFunction screen) {
        try {
            return screen(*game);
        } catch (const ProgramEnd& end) {
            if (end.kind != ProgramEnd::Kind::KeysExhausted) throw;
            return std::nullopt;
        }
    }

    bool silent() const { return platform.tones().empty(); }
    bool blackedOut() const {
        for (const Rgb& entry : game->display.colourTable)
            if (entry != Rgb{}) return false;
        return true;
    }
    bool screenEmpty() const {
        for (std::uint8_t p : game->display.pixels)
            if (p != 0) return false;
        return true;
    }

    HeadlessPlatform platform;
    ClockSeededRandom random;
    std::unique_ptr<Game> game;  // the display is large: keep it off the stack
};

// The data bytes of a picture or colour-table file, past its 7-byte header.
inline std::vector<std::uint8_t> fileData(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return {bytes.begin() + std::min<std::size_t>(7, bytes.size()), bytes.end()};
}

inline std::vector<std::uint8_t> picturePixels(const std::string& baseName) {
    return fileData(baseName + ".000");
}

inline std::vector<std::uint8_t> screenPixels(const Game& g) {
    return {g.display.pixels.begin(), g.display.pixels.end()};
}

// The colour table a colour-table file gives, 6 bits a component.
inline std::array<Rgb, 256> paletteOf(const std::string& baseName) {
    const std::vector<std::uint8_t> data = fileData(baseName + ".plt");
    std::array<Rgb, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = {std::uint8_t(data[3 * i] & 63), std::uint8_t(data[3 * i + 1] & 63),
                    std::uint8_t(data[3 * i + 2] & 63)};
    return table;
}

// The pixels of a rectangle of a picture file, row by row.
inline std::vector<std::uint8_t> pictureRect(const std::string& baseName, Rect rect) {
    const std::vector<std::uint8_t> pixels = picturePixels(baseName);
    std::vector<std::uint8_t> out;
    for (int y = rect.y1; y <= rect.y2; ++y)
        for (int x = rect.x1; x <= rect.x2; ++x) out.push_back(pixels[y * kScreenWidth + x]);
    return out;
}

inline std::vector<std::uint8_t> screenRect(const Game& g, Rect rect) {
    std::vector<std::uint8_t> out;
    for (int y = rect.y1; y <= rect.y2; ++y)
        for (int x = rect.x1; x <= rect.x2; ++x)
            out.push_back(g.display.pixels[y * kScreenWidth + x]);
    return out;
}

}  // namespace contraband::test
