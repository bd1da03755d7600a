/*
 * Turns shown frames into 64-bit hashes and the list of them into text. A frame's hash is a chain:
 * its size seeds the hash of its pixels, which seeds the hash of its colour table, so a palette
 * change alone needs only the last step again.
 */
#include "headless/frame_log.h"

#include <cmath>

namespace contraband {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

// The last steps of MurmurHash3's 64-bit mix: every bit of the input reaches every bit out.
std::uint64_t mixed(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}

// The first byte lands lowest: bytes 01 02 give 0x0201. A count of 0 gives 0, and more than 8
// would shift past the word.
std::uint64_t littleEndianWord(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t(bytes[i]) << (8 * i);
    return word;
}

std::uint64_t sizeHash(const ShownFrame& shown) {
    // Width fills the high half and height the low one, so 320 by 200 and 200 by 320 differ.
    return mixed((std::uint64_t(std::uint32_t(shown.width())) << 32) |
                 std::uint32_t(shown.height()));
}

}  // namespace

std::uint64_t hashBytes(std::span<const std::uint8_t> bytes, std::uint64_t seed) {
    // The length goes in because a short tail is padded with zeros: without it, one zero byte
    // would hash like no bytes.
    std::uint64_t h = seed ^ (bytes.size() * kMultiplier);
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        h ^= littleEndianWord(bytes.data() + at, 8);
        h = ((h << 29) | (h >> 35)) * kMultiplier;
    }
    // The 0 to 7 bytes left over from the loop.
    h ^= littleEndianWord(bytes.data() + at, bytes.size() - at);
    return mixed(h);
}

std::uint64_t FrameHasher::hash(const ShownFrame& shown) {
    if (shown.pictureChanged() || !hashed_)
        pictureHash_ = hashBytes(shown.pixels(), sizeHash(shown));
    hashed_ = true;
    const Frame frame = shown.frame();
    return hashBytes({frame.palette, std::size_t(ShownFrame::kPaletteBytes)}, pictureHash_);
}

std::string frameLogText(const std::vector<PresentedFrame>& frames) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    // Sixteen digits, a space and a line end take 18, which leaves 10 for the microseconds; a
    // longer moment only makes the string grow.
    text.reserve(frames.size() * 28);
    for (const PresentedFrame& frame : frames) {
        text += std::to_string(std::llround(frame.seconds * 1e6));
        text += ' ';
        // Highest four bits first, leading zeros kept, so the width is fixed.
        for (int shift = 60; shift >= 0; shift -= 4) text += kHex[(frame.hash >> shift) & 15];
        text += '\n';
    }
    return text;
}

}  // namespace contraband
