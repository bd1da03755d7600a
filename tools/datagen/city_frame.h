#pragma once
// What the four city pictures share: the city's name across the sky and the
// band of city keys along the bottom, below the place where panels open.

#include <string_view>

#include "canvas.h"

namespace datagen {

// The panels cover (80,40)-(237,137); the title stays above and the keys below.
inline constexpr int kCityTitleTop = 5;
inline constexpr int kCityKeysTop = 150;

void drawCityTitle(Canvas& c, std::string_view name, const Paint& fill, int outline, int shadow);
void drawCityKeys(Canvas& c);

}  // namespace datagen
