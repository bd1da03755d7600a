/*
 * Keeps its own copy of the last frame, so that replace() can tell a repeat from a change after
 * the caller's pointers are gone, and colours() can widen the kept palette.
 */
#include "platform/shown_frame.h"

#include <algorithm>

namespace contraband {

std::uint8_t eightBits(std::uint8_t sixBits) {
    const unsigned v = sixBits & 0x3Fu;
    // The top two bits fill the low end, so the range stretches evenly: 32 becomes 128 + 2 = 130.
    return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

bool ShownFrame::replace(const Frame& frame) {
    const auto count = static_cast<std::size_t>(frame.width * frame.height);
    const bool samePicture =
        frame.width == width_ && frame.height == height_ &&
        std::equal(pixels_.begin(), pixels_.end(), frame.pixels, frame.pixels + count);
    // Before the first frame the kept palette is empty and matches no full one, so that frame is
    // always kept.
    const bool sameColours =
        std::equal(palette_.begin(), palette_.end(), frame.palette, frame.palette + kPaletteBytes);
    if (samePicture && sameColours) return false;
    pictureChanged_ = !samePicture;
    if (pictureChanged_) {
        width_ = frame.width;
        height_ = frame.height;
        pixels_.assign(frame.pixels, frame.pixels + count);
    }
    palette_.assign(frame.palette, frame.palette + kPaletteBytes);
    return true;
}

std::array<ScreenColour, 256> ShownFrame::colours() const {
    std::array<ScreenColour, 256> colours{};
    // With no frame kept there is no palette to read, and every colour stays black.
    if (palette_.empty()) return colours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::uint8_t* rgb = palette_.data() + 3 * i;
        colours[i] = {eightBits(rgb[0]), eightBits(rgb[1]), eightBits(rgb[2])};
    }
    return colours;
}

}  // namespace contraband
