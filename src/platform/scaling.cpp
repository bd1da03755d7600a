/*
 * Works out how large a picture is drawn on an area, and by which whole multiples it is enlarged
 * first. pictureSize() searches pairs of multiples for Integer and fits a 4:3 rectangle for the
 * other modes. needsSmoothStep() then compares the steps with the final size, so it needs the
 * result for the same mode and source.
 */
#include "platform/scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace contraband {
namespace {

// Whole multiples whose shape is this near 4:3 count as 4:3.
constexpr double kAspectTolerance = 0.1;

struct Multiples {
    int x = 1;
    int y = 1;
};

// The largest whole multiples within the tolerance of 4:3; or, when none is,
// the largest of those nearest to it.
Multiples wholeMultiples(int sourceWidth, int sourceHeight, int width, int height) {
    // How tall a pixel is for its width at 4:3: 960 / 800 = 1.2 for 320x200.
    const double pixelAspect = 3.0 * sourceWidth / (4.0 * sourceHeight);
    // At least 1, so the search always finds a pair; on an area smaller than the source the
    // picture overhangs it.
    const int mostX = std::max(1, width / sourceWidth);
    const int mostY = std::max(1, height / sourceHeight);
    Multiples best;
    double bestError = std::numeric_limits<double>::infinity();
    for (int x = 1; x <= mostX; ++x) {
        for (int y = 1; y <= mostY; ++y) {
            // Every shape within the tolerance gets error 0, which leaves the choice among them to
            // size. For 320x200 on 1920x1080, 4 by 5 wins: 1.25 is near enough to 1.2, while 6 by
            // 5 is too wide.
            const double error =
                std::max(0.0, std::abs(double(y) / x / pixelAspect - 1.0) - kAspectTolerance);
            if (error < bestError || (error == bestError && x * y > best.x * best.y)) {
                best = {x, y};
                bestError = error;
            }
        }
    }
    return best;
}

}  // namespace

std::optional<Scaling> scalingNamed(std::string_view name) {
    for (Scaling scaling : {Scaling::Sharp, Scaling::Integer, Scaling::Nearest}) {
        if (name == scalingName(scaling)) return scaling;
    }
    return std::nullopt;
}

const char* scalingName(Scaling scaling) {
    switch (scaling) {
        case Scaling::Integer:
            return "integer";
        case Scaling::Nearest:
            return "nearest";
        case Scaling::Sharp:
            break;
    }
    return "sharp";
}

PictureSize pictureSize(Scaling scaling, int sourceWidth, int sourceHeight, int width, int height) {
    if (scaling == Scaling::Integer) {
        const Multiples multiples = wholeMultiples(sourceWidth, sourceHeight, width, height);
        return {sourceWidth * multiples.x, sourceHeight * multiples.y, multiples.x, multiples.y};
    }
    // The largest 4:3 area.
    PictureSize size{std::max(1, width), std::max(1, height)};
    // A wider area is limited by its height: 1920x1080 gives 1440x1080.
    if (width * 3 > height * 4) {
        size.width = std::max(1, height * 4 / 3);
    } else {
        size.height = std::max(1, width * 3 / 4);
    }
    if (scaling == Scaling::Sharp) {
        // Rounded down, so the stepped picture never exceeds a size at least as large as the
        // source: 1440x1080 gives steps 4 and 5, or 1280x1000 before the smooth step.
        size.stepX = std::max(1, size.width / sourceWidth);
        size.stepY = std::max(1, size.height / sourceHeight);
    }
    return size;
}

bool needsSmoothStep(Scaling scaling, int sourceWidth, int sourceHeight, const PictureSize& size) {
    return scaling == Scaling::Sharp &&
           (size.stepX * sourceWidth != size.width || size.stepY * sourceHeight != size.height);
}

}  // namespace contraband
