#pragma once
// The one number format of the game: a sign character ("-" or a blank) and the digits.

#include <cstdint>
#include <string>

namespace contraband {

std::string formatNumber(std::int32_t value);
std::string formatNumber(float value);

}  // namespace contraband
