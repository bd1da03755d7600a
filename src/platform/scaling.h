#pragma once
// How the picture meets the screen, keeping the 4:3 of a PC monitor (a pixel
// of the 320x200 picture is 1.2 times as tall as wide). The page works out the
// same sizes (web/scaling.js).

#include <optional>
#include <string_view>

namespace contraband {

enum class Scaling {
    // Every picture pixel the same size: a whole-multiple enlargement without
    // blending, then one smooth step to the full 4:3 size.
    Sharp,
    // Whole multiples only: every picture pixel exactly the same block of
    // screen pixels, the picture as large as fits, as near 4:3 as whole
    // multiples allow.
    Integer,
    // The full 4:3 size without blending: some columns and rows come out wider.
    Nearest,
};

std::optional<Scaling> scalingNamed(std::string_view name);
const char* scalingName(Scaling scaling);

struct PictureSize {
    int width = 0;
    int height = 0;
    // The whole multiples the picture is enlarged by before any smooth step.
    int stepX = 1;
    int stepY = 1;
    bool operator==(const PictureSize&) const = default;
};

// The size of a `sourceWidth` x `sourceHeight` picture on an area of
// `width` x `height` screen pixels.
PictureSize pictureSize(Scaling scaling, int sourceWidth, int sourceHeight, int width, int height);

// Whether the picture at that size needs the smooth step after the whole multiples.
bool needsSmoothStep(Scaling scaling, int sourceWidth, int sourceHeight, const PictureSize& size);

}  // namespace contraband
