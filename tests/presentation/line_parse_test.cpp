/*
 * Pins down how a typed line becomes a number or a text item. Tables of lines go through
 * parseNumberLine, which reports Ok, Redo or Overflow beside its value, and parseTextLine, which
 * gives an optional string. A failing case prints its line, so the table row can be found from the
 * report.
 */
#include "presentation/line_parse.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

using Result = NumberParse::Result;

TEST(ParseNumberLine, AcceptsOneDecimalNumberBetweenBlanks) {
    const struct {
        const char* line;
        float value;
    } cases[] = {
        {"", 0},        {"   ", 0},      {"7", 7},     {"  7  ", 7},        {"-5", -5},
        {"+5", 5},      {".5", 0.5f},    {"5.", 5},    {"1e3", 1000},       {"1E+3", 1000},
        {"2.5d2", 250}, {"25D-1", 2.5f}, {"0012", 12}, {"3.4e38", 3.4e38f}, {"1e-99", 0},
    };
    for (const auto& c : cases) {
        const NumberParse parsed = parseNumberLine(c.line);
        EXPECT_EQ(parsed.result, Result::Ok) << '"' << c.line << '"';
        EXPECT_EQ(parsed.value, c.value) << '"' << c.line << '"';
    }
}

// A tab is no blank here, although parseTextLine skips one before its item.
TEST(ParseNumberLine, RejectsAnythingElse) {
    for (const char* line : {"12abc", "3,4", "abc", "-", ".", "1e", "1e+", "1 2", "\t5", "5\t",
                             "--5", "1.2.3", "$5", "0x10", "inf", "nan"})
        EXPECT_EQ(parseNumberLine(line).result, Result::Redo) << '"' << line << '"';
}

// The largest float is about 3.4028e38, so 3.4e38 is accepted above and 3.5e38 is not. The last
// exponent does not even fit a 32-bit integer and must still count as Overflow.
TEST(ParseNumberLine, NumbersBeyondSinglePrecisionOverflow) {
    for (const char* line : {"1e39", "-1e39", "3.5e38", "1D400", "1e99999999999"})
        EXPECT_EQ(parseNumberLine(line).result, Result::Overflow) << line;
}

// A quote opens a quoted item only as the first character after the blanks; in it"s it is plain
// text.
TEST(ParseTextLine, TakesOneItem) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"smith", "smith"},
        {"  smith  ", "smith"},
        {"\t Smith", "Smith"},
        {"", ""},
        {"\"Smith, John\"", "Smith, John"},
        {"  \"  padded  \"   ", "  padded  "},
        {"\"unclosed, to the end", "unclosed, to the end"},
        {"two words", "two words"},
        {"it\"s", "it\"s"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseTextLine(c.line);
        // Stops the test here on failure, because reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(parsed.has_value()) << c.line;
        EXPECT_EQ(*parsed, c.text);
    }
}

TEST(ParseTextLine, ACommaOrTextAfterTheQuoteFails) {
    for (const char* line : {"Smith, John", "a,", ",", "\"quoted\" tail", "\"quoted\",next"})
        EXPECT_FALSE(parseTextLine(line).has_value()) << line;
}

}  // namespace
}  // namespace contraband
