#pragma once
// How the game's lines are said: in words a listener follows, not as the signs
// the screen shows. Money is a number of dollars ("$ 8" is "8 dollars"), and a
// word spelt out in spaced capitals ("C O N T R A B A N D") is the word.

#include <cstdint>
#include <string>
#include <string_view>

namespace contraband {

std::string spokenForm(std::string_view line);

// "1 dollar", "24 dollars", "-3 dollars".
std::string dollars(std::int64_t amount);

}  // namespace contraband
