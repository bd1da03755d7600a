#pragma once
// Trees: the palms of the beach and the round trees of parks.

#include "canvas.h"
#include "palette.h"

namespace datagen {

struct Palm {
    Pt base, top;
    double bend;  // sideways pull of the trunk's middle, in pixels
    double frondLength;
    Ramp trunk, leaves;
};
void drawPalm(Canvas& c, const Palm& palm);

// A round, leafy crown, lit from the upper right.
void drawBushyTree(Canvas& c, Pt base, double radius, Ramp trunk, Ramp leaves, unsigned seed);

}  // namespace datagen
