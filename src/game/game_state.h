#pragma once
// The one record of the running program. Every number starts at 0, every string empty.

#include <array>
#include <cstdint>
#include <string>

namespace contraband {

inline constexpr int kItemCount = 18;

struct GameState {
    std::int32_t money = 0;
    float moves = 0;
    float maxMoves = 0;
    float city = 0;
    std::string cityPicture;
    // Indexed by catalogue number - 1.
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
