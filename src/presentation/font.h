#pragma once
// The 8x8 font of the PC character set, indexed by code page 437 code.

#include <array>
#include <cstdint>

namespace contraband {

// Row 0 is the top; the most significant bit is the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;
const std::array<Glyph, 256>& font8x8();

}  // namespace contraband
