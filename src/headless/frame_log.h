#pragma once
// The log of frames a scripted run showed: each change of the frame on show,
// with its moment and a hash, and the log as text, one frame a line.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/shown_frame.h"

namespace contraband {

// One change of the frame on show: when it came, in virtual seconds, and a hash
// of its size, pixels and colour table.
struct PresentedFrame {
    double seconds = 0;
    std::uint64_t hash = 0;
    bool operator==(const PresentedFrame&) const = default;
};

// A 64-bit hash of bytes taken eight at a time, in little-endian order whatever
// the machine, so that every build gives the same value; `seed` chains hashes.
std::uint64_t hashBytes(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0);

// Hashes the frames a run shows. Most changes of the frame are steps of a fade,
// which change the colour table alone: the picture's hash is kept from the
// last frame that changed it.
class FrameHasher {
  public:
    // The hash of the frame just kept in `shown`, which is the frame hashed
    // before with changes (ShownFrame::pictureChanged() says which).
    std::uint64_t hash(const ShownFrame& shown);

  private:
    std::uint64_t pictureHash_ = 0;
    bool hashed_ = false;
};

// The log as text: a line for each frame, its moment in whole microseconds of
// virtual time and its hash in sixteen hexadecimal digits.
std::string frameLogText(const std::vector<PresentedFrame>& frames);

}  // namespace contraband
