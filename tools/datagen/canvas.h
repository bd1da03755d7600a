#pragma once
// The 320x200 picture being drawn, one palette index per pixel, and the
// shapes every picture is built from. Shapes take a Paint, so the same
// polygon can be filled flat or with a dithered ramp.

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/key_wait.h"
#include "presentation/display.h"

namespace datagen {

using contraband::kScreenBytes;
using contraband::kScreenHeight;
using contraband::kScreenWidth;

// What colour a shape gets at each of its pixels.
class Paint {
  public:
    Paint(int colour) : colour_(std::uint8_t(colour)) {}
    template <typename F>
    requires std::is_invocable_r_v<int, F, int, int> Paint(F shader) : shader_(shader) {}
    std::uint8_t at(int x, int y) const { return shader_ ? std::uint8_t(shader_(x, y)) : colour_; }

  private:
    std::uint8_t colour_ = 0;
    std::function<int(int, int)> shader_;
};

struct Canvas {
    std::array<std::uint8_t, kScreenBytes> pixels{};
    // Where each key was drawn as a box to press, in the order drawn.
    std::vector<contraband::KeyBox> keyBoxes;
    // The words drawn on a text row the game prints into, by row, so that a
    // listener hears them with what is printed there.
    std::map<int, std::string> rowLabels;

    static bool inside(int x, int y) {
        return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
    }
    // Colours come as ramp entries (ints) and are palette indices, as with Paint.
    void set(int x, int y, int colour) {
        if (inside(x, y)) pixels[std::size_t(y * kScreenWidth + x)] = std::uint8_t(colour);
    }
    void paint(int x, int y, const Paint& p) {
        if (inside(x, y)) pixels[std::size_t(y * kScreenWidth + x)] = p.at(x, y);
    }
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y * kScreenWidth + x)]; }
};

struct Pt {
    double x, y;
};

// Corners included, as on the screen.
void fillRect(Canvas& c, int x1, int y1, int x2, int y2, const Paint& p);
void hline(Canvas& c, int x1, int x2, int y, const Paint& p);
void vline(Canvas& c, int x, int y1, int y2, const Paint& p);
void line(Canvas& c, int x1, int y1, int x2, int y2, const Paint& p);
// Pixel centres inside the polygon (even-odd rule) are painted.
void fillPolygon(Canvas& c, const std::vector<Pt>& points, const Paint& p);
void fillEllipse(Canvas& c, double cx, double cy, double rx, double ry, const Paint& p);
inline void fillCircle(Canvas& c, double cx, double cy, double r, const Paint& p) {
    fillEllipse(c, cx, cy, r, r, p);
}
// Replaces every pixel of one colour inside the rectangle.
void recolour(Canvas& c, int x1, int y1, int x2, int y2, int from, const Paint& p);

// What the hash mixes: coordinates and seeds alike, only their bits matter.
struct HashInput {
    template <std::integral T>
    HashInput(T value) : bits(static_cast<std::uint32_t>(value)) {}
    std::uint32_t bits;
};

// A small repeatable hash for scattering stars, lit windows and texture.
std::uint32_t hash(HashInput a, HashInput b = 0, HashInput c = 0);

}  // namespace datagen
