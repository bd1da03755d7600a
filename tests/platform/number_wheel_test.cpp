// The typed number a mouse wheel turns: what the game took on the line, and
// the keys that type the next number over it.

#include "platform/number_wheel.h"

#include <gtest/gtest.h>

#include <string>

namespace contraband {
namespace {

TEST(NumberWheel, TurnsTheNumberOnTheLineByRetypingIt) {
    struct Case {
        std::string taken;  // keys the game took on the line
        int notches;
        std::string keys;
    };
    const Case cases[] = {
        {"", 1, "1"},
        {"", -1, "0"},  // never below 0
        {"9", 1, "\b10"},
        {"12", -3, "\b\b9"},
        {"12\b5", 2, "\b\b17"},  // a character taken back is off the line
        {"\b\b", 3, "3"},        // Backspace on an empty line takes nothing
        {"2.5", 1, "\b\b\b1"},   // not a whole number: from 0
        {"-4", 1, "\b\b1"},
        {std::string("7\0\x48", 3), 1, "\b8"},  // an arrow key: no character on the line
        {"1234567890", 1, std::string(10, '\b') + "1"},
    };
    for (const Case& c : cases) {
        NumberWheel wheel;
        wheel.startLine();
        for (char byte : c.taken) wheel.took(static_cast<std::uint8_t>(byte));
        EXPECT_EQ(wheel.turned(c.notches), c.keys) << c.taken << " turned " << c.notches;
    }
}

TEST(NumberWheel, ANewLineStartsEmpty) {
    NumberWheel wheel;
    wheel.startLine();
    for (char byte : std::string("42")) wheel.took(static_cast<std::uint8_t>(byte));
    wheel.took(0);  // half a key without character code when the line ended
    wheel.startLine();
    wheel.took('5');
    EXPECT_EQ(wheel.turned(1), "\b6");
}

}  // namespace
}  // namespace contraband
