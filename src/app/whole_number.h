#pragma once
// A whole number given as text, in a range, as the command line and the settings file take it.

#include <charconv>
#include <optional>
#include <string_view>

namespace contraband {

inline std::optional<int> parseWhole(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest)
        return std::nullopt;
    return value;
}

}  // namespace contraband
