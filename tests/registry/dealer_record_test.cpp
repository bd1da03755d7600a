/*
 * Checks the text form of one dealer, a quoted name, a quoted rank code and a bare amount of
 * money, in both directions, and then the reader that walks a whole file record by record. Lines
 * the game wrote must come back exactly, while lines edited by hand give whatever can be read and
 * never an error.
 */
#include "registry/dealer_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contraband {
namespace {

TEST(DealerRecord, WrittenAndReadBackExactly) {
    // The code is 5 + 12 + 1 + 33 = 51 bytes long, the length of the codes that saves write, and
    // most of them lie above the ASCII range.
    const std::string highCode =
        "\x80\xfe\xa9#~" + std::string(12, '\xc3') + "a" + std::string(33, '\xfe');
    struct Case {
        DealerRecord record;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"JOHN", "code", 100}, R"("JOHN","code",100)"},
        {{"", "", 0}, R"("","",0)"},
        {{"SMITH, JOHN", "x", -250}, R"("SMITH, JOHN","x",-250)"},
        {{"MAX", "c", 2147483647}, R"("MAX","c",2147483647)"},
        {{"MIN", "c", -2147483647 - 1}, R"("MIN","c",-2147483648)"},
        {{"O'HARA", highCode, 7}, R"("O'HARA",")" + highCode + R"(",7)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatDealerRecord(c.record.name, c.record.rankCode, c.record.money), c.line);
        EXPECT_EQ(readDealerRecord(c.line), c.record) << c.line;
    }
}

TEST(DealerRecord, HandMadeLinesReadAsWellAsTheyGo) {
    struct Case {
        std::string line;
        DealerRecord record;
    };
    // Missing fields read as empty or zero, and spaces around unquoted fields are dropped. A quote
    // closes a quoted field and the rest up to the comma is skipped, so "JO"HN" gives JO. Money
    // takes the leading number, so 12abc gives 12, and stops at the ends of the 32-bit range.
    const std::vector<Case> cases = {
        {"JOHN", {"JOHN", "", 0}},
        {"  JOHN  ,  code , 12 ", {"JOHN", "code", 12}},
        {R"("JO"HN","c",5)", {"JO", "c", 5}},
        {"\"UNCLOSED", {"UNCLOSED", "", 0}},
        {R"("A","b",12abc)", {"A", "b", 12}},
        {R"("A","b",+30)", {"A", "b", 30}},
        {R"("A","b",lots)", {"A", "b", 0}},
        {R"("A","b",99999999999999999999)", {"A", "b", 2147483647}},
        {R"("A","b",-99999999999)", {"A", "b", -2147483647 - 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(readDealerRecord(c.line), c.record) << c.line;
}

TEST(DealerFileReader, AnyLineEndAndNoEmptyRecords) {
    // The records end in turn with CR LF and a blank line, a lone LF, CR CR LF, and nothing at
    // all.
    const std::string contents =
        "\"A\",\"1\",1\r\n\r\n\"B\",\"2\",2\n\"C\",\"3\",3\r\r\n\"D\",\"4\",4";
    DealerFileReader reader(contents);
    std::vector<std::string> names;
    while (auto record = reader.readDealerRecord()) names.push_back(record->name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));

    DealerFileReader empty("");
    EXPECT_FALSE(empty.readDealerRecord());
    DealerFileReader blankLines("\r\n\r\n\n");
    EXPECT_FALSE(blankLines.readDealerRecord());
}

}  // namespace
}  // namespace contraband
