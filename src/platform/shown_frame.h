#pragma once
// The frame a backend has on show. The game presents its display at every wait,
// mostly unchanged: a backend that keeps what it showed converts and draws only
// when the picture really changed.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace contraband {

// One colour of the frame as a screen shows it: 8 bits a component.
struct ScreenColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// A 6-bit colour component stretched to 8 bits: 0 stays 0 and 63 becomes full 255.
std::uint8_t eightBits(std::uint8_t sixBits);

class ShownFrame {
  public:
    static constexpr int kPaletteBytes = 256 * 3;

    // Keeps a copy of `frame`; false when it is the frame already kept.
    bool replace(const Frame& frame);
    // Whether the last replace that kept a frame changed its size or pixels, not
    // only its colour table (as each step of a fade does).
    bool pictureChanged() const { return pictureChanged_; }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // The kept frame itself; valid until the next replace().
    Frame frame() const { return {width_, height_, pixels_.data(), palette_.data()}; }
    // The colour table with each 6-bit component stretched to 8 bits, 63 to full 255.
    std::array<ScreenColour, 256> colours() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> palette_;
    bool pictureChanged_ = false;
};

}  // namespace contraband
