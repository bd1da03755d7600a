// The account a scripted run leaves: JSON that reads back to the same values.

#include "app/dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/json_writer.h"
#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "support/json.h"

namespace contraband {
namespace {

// The parsed number is cast back to float and compared exactly, so too few written digits would
// fail here.
TEST(Dump, RealsReadBackToTheSameSinglePrecisionValue) {
    for (const float value : {0.0f, 0.1f, -3.0f, 12345678.0f, 1e-7f, 3.4028235e38f, 0.3333333f}) {
        const test::Json parsed = test::Json::parse(json::real(value));
        EXPECT_EQ(float(parsed.number()), value);
    }
    // JSON has no literal for infinity; what is written for it must still read back as infinite.
    EXPECT_TRUE(std::isinf(test::Json::parse(json::real(INFINITY)).number()));
}

TEST(Dump, TextBytesOutsidePrintableAsciiAreEscaped) {
    const std::string text = std::string("A\"\\") + char(0) + char(200) + char(13);
    EXPECT_EQ(json::quote(text), R"("A\"\\\u0000\u00C8\u000D")");
    EXPECT_EQ(test::Json::parse(json::quote(text)).string(), text);
}

// Values are set in the game and the run record, then looked up by name in the parsed dump, so a
// renamed field fails as a wrong value does.
TEST(Dump, StateAndDisplayAreWrittenUnderTheirNames) {
    HeadlessPlatform platform({}, 0);
    GameSession session(platform);
    Game& g = session.game();
    g.state.money = -5;
    g.state.holdings[17] = 0.5f;
    g.state.dealerName = std::string("J") + char(0xE9);
    // A key without character code is two bytes, the first zero, and both must survive.
    g.state.key = std::string(1, char(0)) + "H";
    g.display.cursorRow = 8;
    // The record is filled by position, so a change in the order of its fields changes what is
    // tested here. Times go in as seconds and come out as milliseconds: 1.5 gives 1500, and 0.1 /
    // 18.2 gives about 5.4945.
    const RunRecord run{{Ending::Kind::Error, 1, "File not found"},
                        {{3000, 0.1 / 18.2}},
                        1.5,
                        "RICO",
                        {"Miami", "say \"hi\""},
                        "0 00000000000000ab\n"};

    const test::Json dump = test::Json::parse(dumpJson(g, run));
    EXPECT_EQ(dump["exit"].string(), "error");
    EXPECT_EQ(dump["error"].string(), "File not found");
    EXPECT_EQ(dump["cursor"][0].number(), 8);
    EXPECT_EQ(dump["virtualMs"].number(), 1500);
    EXPECT_EQ(dump["status"].string(), "RICO");
    EXPECT_EQ(dump["spoken"][1].string(), "say \"hi\"");
    EXPECT_EQ(dump["tones"][0][0].number(), 3000);
    EXPECT_NEAR(dump["tones"][0][1].number(), 5.4945, 1e-3);
    const test::Json& state = dump["state"];
    EXPECT_EQ(state["money"].number(), -5);
    EXPECT_EQ(state["holdings"].size(), 18u);
    EXPECT_EQ(state["holdings"][17].number(), 0.5);
    EXPECT_EQ(state["dealerName"].string(), g.state.dealerName);
    EXPECT_EQ(state["key"].string(), g.state.key);
    // These fields are only checked for being there, not for their values.
    for (const char* field : {"moves", "maxMoves", "city", "cityPicture", "prices", "rankLetter",
                              "rankTitle", "pictureName", "quantity"})
        EXPECT_TRUE(state.has(field)) << field;
}

}  // namespace
}  // namespace contraband
