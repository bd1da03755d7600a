/*
 * Checks the rank code, in which one rank letter sits among fifty filler bytes, and the table that
 * gives each letter its title, move limit and promotion. buildRankCode makes a code and
 * rankLetterOf reads the letter back. Scripted draws pin the exact bytes, while clock-seeded draws
 * are checked for range and spread only. kRankLetterPosition counts from 1, so the tests subtract
 * 1 to index with it.
 */
#include "registry/rank_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace contraband {
namespace {

using test::ScriptedRandom;

TEST(RankCode, SeedsBeforeEachOfFiftyDrawsAndPlacesTheLetter) {
    std::vector<double> draws;
    // The draws alternate between the two ends of their range, so the filler must alternate
    // between its lowest byte, 35, and its highest, 254.
    for (int i = 0; i < kRankFillerCount; ++i) draws.push_back(i % 2 == 0 ? 0.0 : 0.99999999);
    ScriptedRandom random(draws);
    const RankCode code = buildRankCode(random, "c");
    std::string expectedLog;
    for (int i = 0; i < kRankFillerCount; ++i) expectedLog += "sd";
    EXPECT_EQ(random.log, expectedLog);

    ASSERT_EQ(code.size(), 51u);
    EXPECT_EQ(rankLetterOf(code), "c");
    std::string filler = code;
    // With the letter taken out, filler byte i comes from draw i; left in, it would shift every
    // later byte by one and swap even and odd.
    filler.erase(kRankLetterPosition - 1, 1);
    for (std::size_t i = 0; i < filler.size(); ++i) {
        EXPECT_EQ(std::uint8_t(filler[i]), i % 2 == 0 ? 35 : 254) << "filler byte " << i;
    }
}

TEST(RankCode, FillerFromTheClockVariesUnderAFrozenClock) {
    // The clock never advances, so seeding from its time alone before each draw would repeat one
    // byte through the whole code.
    ClockSeededRandom random([] { return 43200.0; });
    for (std::string_view letter : {"a", "b", "c", "d", "e"}) {
        const RankCode code = buildRankCode(random, letter);
        ASSERT_EQ(code.size(), 51u);
        EXPECT_EQ(rankLetterOf(code), letter);
        std::set<std::uint8_t> fillers;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (i == kRankLetterPosition - 1) continue;
            const auto byte = std::uint8_t(code[i]);
            EXPECT_GE(byte, 35);
            EXPECT_LE(byte, 254);
            fillers.insert(byte);
        }
        EXPECT_GT(fillers.size(), 10u) << "the filler repeats one byte";
    }
}

TEST(RankCode, LetterOfACodeTooShortIsEmpty) {
    // One byte short of the letter's place: adding d puts the letter last, and without it there is
    // nothing to read.
    const std::string longEnough(kRankLetterPosition - 1, '#');
    EXPECT_EQ(rankLetterOf(longEnough + "d"), "d");
    EXPECT_EQ(rankLetterOf(longEnough), "");
    EXPECT_EQ(rankLetterOf(""), "");
}

TEST(RankTable, TitlesLimitsAndPromotion) {
    struct Case {
        std::string_view letter, title;
        float maxMoves;
        std::string_view promoted;
    };
    for (const Case& c : std::vector<Case>{{"a", "Dealer", 20, "b"},
                                           {"b", "Expert", 40, "c"},
                                           {"c", "Respected", 60, "d"},
                                           {"d", "Guru", 80, "e"},
                                           {"e", "Master", 99, "e"}}) {
        const Rank* rank = findRank(c.letter);
        ASSERT_NE(rank, nullptr) << c.letter;
        EXPECT_EQ(rank->title, c.title);
        EXPECT_EQ(rank->maxMoves, c.maxMoves);
        EXPECT_EQ(nextRankLetter(c.letter), c.promoted);
    }
    // An unknown letter has no rank and is promoted to itself. The entry ab shows that the whole
    // string must match, not just its first character.
    for (std::string_view unknown : {"", "A", "f", "ab", "#"}) {
        EXPECT_EQ(findRank(unknown), nullptr) << unknown;
        EXPECT_EQ(nextRankLetter(unknown), unknown);
    }
}

}  // namespace
}  // namespace contraband
