#pragma once
// Pictures read back through libpng, as 8-bit RGB.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace contraband::test {

struct DecodedPng {
    int width = 0;
    int height = 0;
    bool indexed = false;
    std::vector<std::uint8_t> rgb;  // 8-bit red, green, blue per pixel

    std::array<std::uint8_t, 3> at(int x, int y) const {
        const auto i = std::size_t((y * width + x) * 3);
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

std::optional<DecodedPng> decodePng(const std::filesystem::path& path);

}  // namespace contraband::test
