#pragma once
// The dealer's rank travels hidden inside a code of random filler bytes: one
// letter at a fixed place, the rest noise that nobody reads.

#include <array>
#include <string>
#include <string_view>

#include "game/random.h"

namespace contraband {

// 50 filler bytes with the rank letter among them.
using RankCode = std::string;

inline constexpr int kRankFillerCount = 50;
// Where the rank letter stands in a code, counted from 1; the same for writing and reading.
inline constexpr int kRankLetterPosition = 17;
inline constexpr int kLowestFiller = 35;
inline constexpr int kFillerValues = 220;  // 35..254: no control byte, blank, quote or 255

struct Rank {
    std::string_view letter;
    std::string_view title;
    float maxMoves;
    std::string_view promotedLetter;
};

using RankTable = std::array<Rank, 5>;

inline constexpr RankTable kRankTable{{
    {"a", "Dealer", 20, "b"},
    {"b", "Expert", 40, "c"},
    {"c", "Respected", 60, "d"},
    {"d", "Guru", 80, "e"},
    {"e", "Master", 99, "e"},
}};

// The rank of a letter, or nothing for a letter outside "a" to "e".
const Rank* findRank(std::string_view letter);

// A fresh code around the letter; the generator is seeded again before every draw.
RankCode buildRankCode(RandomSource& random, std::string_view letter);
// The one character at the letter's position, or empty for a code too short to hold it.
std::string rankLetterOf(std::string_view code);
// The letter after promotion; the top rank and unknown letters stay as they are.
std::string nextRankLetter(std::string_view letter);

}  // namespace contraband
