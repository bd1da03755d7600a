#pragma once
// A small PNG writer for indexed pictures, enough for dumps and screenshots.

#include <cstdint>
#include <string>
#include <vector>

namespace contraband {

// Writes an 8-bit RGB PNG of `width` x `height` indices through `palette`
// (256 entries of 6-bit red, green, blue). Returns false when the file cannot be written.
bool writeIndexedPng(const std::string& path, int width, int height,
                     const std::vector<std::uint8_t>& indices, const std::uint8_t* palette);

}  // namespace contraband
