#pragma once
// Just enough JSON writing for the dump of a scripted run.

#include <cstdint>
#include <string>
#include <string_view>

namespace contraband::json {

// A string literal; bytes outside printable ASCII become \u00XX escapes.
std::string quote(std::string_view text);
// A single-precision real written so that it reads back to the same value.
// JSON has no infinities: they are written as the strings "inf" and "-inf", NaN as "nan".
std::string real(float value);

}  // namespace contraband::json
