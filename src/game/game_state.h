#pragma once
// The one record of the running program. Every number starts at 0, every string empty.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace contraband {

inline constexpr int kItemCount = 18;

// Where catalogue item `number` (1 to 18) stands in the prices and the holdings.
constexpr std::size_t itemIndex(int number) {
    return std::size_t(number - 1);
}

struct GameState {
    std::int32_t money = 0;
    float moves = 0;
    float maxMoves = 0;
    float city = 0;
    std::string cityPicture;
    // Indexed by itemIndex.
    std::array<float, kItemCount> prices{};
    std::array<float, kItemCount> holdings{};
    std::string dealerName;
    std::string rankLetter;
    std::string rankTitle;
    std::string pictureName;
    // One shared field: a screen may test the key that another one read.
    std::string key;
    float quantity = 0;
};

}  // namespace contraband
