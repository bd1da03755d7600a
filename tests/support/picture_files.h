#pragma once
// What the picture and colour-table files of the game folder hold, and what
// the screen shows, for comparing the two.

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game.h"

namespace contraband::test {

// The data bytes of a picture or colour-table file, past its 7-byte header.
inline std::vector<std::uint8_t> fileData(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return {bytes.begin() + std::min<std::ptrdiff_t>(7, std::ssize(bytes)), bytes.end()};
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
    for (std::size_t i = 0; i < 256; ++i)
        table[i] = {std::uint8_t(data[3 * i] & 63), std::uint8_t(data[3 * i + 1] & 63),
                    std::uint8_t(data[3 * i + 2] & 63)};
    return table;
}

// A colour table as the dump's palette file holds it: red, green, blue a colour.
inline std::vector<std::uint8_t> paletteBytes(const std::array<Rgb, 256>& table) {
    std::vector<std::uint8_t> bytes;
    for (const Rgb& c : table) bytes.insert(bytes.end(), {c.red, c.green, c.blue});
    return bytes;
}

// The pixels of a rectangle of a picture file, row by row.
inline std::vector<std::uint8_t> pictureRect(const std::string& baseName, Rect rect) {
    const std::vector<std::uint8_t> pixels = picturePixels(baseName);
    std::vector<std::uint8_t> out;
    for (int y = rect.y1; y <= rect.y2; ++y)
        for (int x = rect.x1; x <= rect.x2; ++x)
            out.push_back(pixels[std::size_t(y * kScreenWidth + x)]);
    return out;
}

inline std::vector<std::uint8_t> screenRect(const Game& g, Rect rect) {
    std::vector<std::uint8_t> out;
    for (int y = rect.y1; y <= rect.y2; ++y)
        for (int x = rect.x1; x <= rect.x2; ++x)
            out.push_back(g.display.pixels[std::size_t(y * kScreenWidth + x)]);
    return out;
}

}  // namespace contraband::test
