#pragma once
// The four cities: the number held in `city` and the picture held in `cityPicture`.

#include <array>
#include <optional>
#include <string_view>

namespace contraband {

struct City {
    int number;
    std::string_view picture;
    std::string_view name;  // as the player reads it
};

inline constexpr std::array<City, 4> kCities{{
    {1, "miami", "Miami"},
    {2, "tokyo", "Tokyo"},
    {3, "newyork", "New York"},
    {4, "montreal", "Montreal"},
}};

// The picture of a city number; nothing for a number that names no city.
inline std::optional<std::string_view> cityPictureOf(float city) {
    for (const City& c : kCities)
        if (city == float(c.number)) return c.picture;
    return std::nullopt;
}

// The name of a city number, as the player reads it; nothing for a number that names no city.
inline std::optional<std::string_view> cityNameOf(float city) {
    for (const City& c : kCities)
        if (city == float(c.number)) return c.name;
    return std::nullopt;
}

}  // namespace contraband
