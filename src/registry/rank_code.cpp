/*
 * Hides a rank letter among random filler bytes and takes it out again by position, with
 * kRankTable deciding which letters are ranks.
 */
#include "registry/rank_code.h"

#include <algorithm>

namespace contraband {

const Rank* findRank(std::string_view letter) {
    const auto rank = std::find_if(kRankTable.begin(), kRankTable.end(),
                                   [letter](const Rank& r) { return r.letter == letter; });
    return rank == kRankTable.end() ? nullptr : &*rank;
}

RankCode buildRankCode(RandomSource& random, std::string_view letter) {
    RankCode code;
    for (int i = 1; i <= kRankFillerCount; ++i) {
        random.reseedRandom();
        const int filler = random.drawWhole(kFillerValues, kLowestFiller);
        // The letter goes in ahead of the 17th filler, so 16 fillers precede it and a one-letter
        // code is 51 bytes long.
        if (i == kRankLetterPosition) code += letter;
        code += char(filler);
    }
    return code;
}

std::string rankLetterOf(std::string_view code) {
    // Position 17 is index 16, so 17 bytes are the least that can hold a letter.
    if (code.size() < std::size_t(kRankLetterPosition)) return {};
    return std::string(code.substr(kRankLetterPosition - 1, 1));
}

std::string nextRankLetter(std::string_view letter) {
    const Rank* rank = findRank(letter);
    return std::string(rank ? rank->promotedLetter : letter);
}

}  // namespace contraband
