#pragma once
// The one screen-text reader: turns the pixels of the 40x25 text grid back into
// the characters the player reads.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace contraband::test {

// What a cell that shows no single glyph reads as.
inline constexpr char kPictureCell = '#';

// A cell showing one glyph of printable ASCII in one colour (in `ink`, when
// given) on colour 0 gives its character, an empty black cell a blank, and
// anything else kPictureCell. Rows and columns count from 1.
char readCell(std::span<const std::uint8_t> pixels, int row, int column,
              std::optional<int> ink = std::nullopt);
// All 40 cells of a row, blanks included.
std::string readTextRow(std::span<const std::uint8_t> pixels, int row,
                        std::optional<int> ink = std::nullopt);

// `text` from column 1, blanks after it to a whole row of `width` cells.
std::string paddedRow(std::string_view text, std::size_t width = 40);

}  // namespace contraband::test
