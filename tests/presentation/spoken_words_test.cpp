// Lines said in words: money as dollars, a spaced-out title as its word.

#include "presentation/spoken_words.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

// The sign may stand before or after its number, and the word always follows it. Before a noun the
// amount stays singular, as in 100 dollar bills. A sign without a number is left alone, and so are
// two spaced capitals, while the long run becomes one word. Double blanks shrink to one.
TEST(SpokenWords, MoneyIsSaidAsDollarsAndSpacedCapitalsAsAWord) {
    const struct {
        const char* shown;
        const char* said;
    } cases[] = {
        {"$ 8", "8 dollars"},
        {"Pot, $ 8.", "Pot, 8 dollars."},
        {"You have  76 $", "You have 76 dollars"},
        {" 100$", " 100 dollars"},
        {"$-3", "-3 dollars"},
        {"$ .5", ".5 dollars"},
        {"You have 1 $", "You have 1 dollar"},
        {"You have 21 $", "You have 21 dollars"},
        {"You have -1 $", "You have -1 dollar"},
        {"False 100$ bills", "False 100 dollar bills"},
        {"Bills of false 100$", "Bills of false 100 dollars"},
        {"$", "$"},
        {"C O N T R A B A N D", "Contraband"},
        {"  C O N T R A B A N D  ", " Contraband "},
        {"Press A B", "Press A B"},
        {"t, Travel. h, Help.", "t, Travel. h, Help."},
        {"SMITH", "SMITH"},
    };
    for (const auto& c : cases) EXPECT_EQ(spokenForm(c.shown), c.said) << c.shown;
}

// Only 1 and -1 take the singular here; 0 is plural.
TEST(SpokenWords, DollarsAgreeWithTheirNumber) {
    EXPECT_EQ(dollars(1), "1 dollar");
    EXPECT_EQ(dollars(0), "0 dollars");
    EXPECT_EQ(dollars(24), "24 dollars");
    EXPECT_EQ(dollars(-1), "-1 dollar");
}

}  // namespace
}  // namespace contraband
