#pragma once
// Pictures of the screen as PNG files: dumps of scripted runs and screenshots.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace contraband {

// Writes `pixels` (width x height colour indices, row by row) as an indexed PNG
// whose colour table is `palette` (256 entries of 6-bit red, green, blue, as a
// frame holds them). False when the pixels do not fill the picture or the file
// cannot be written.
bool writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels,
              std::span<const std::uint8_t, 768> palette);

// The same picture as the bytes of a PNG file; nothing when the pixels do not
// fill the picture.
std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> pixels,
                                     std::span<const std::uint8_t, 768> palette);

}  // namespace contraband
