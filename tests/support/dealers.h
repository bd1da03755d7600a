#pragma once
// Lines of the dealer file as a test writes them.

#include <string>
#include <string_view>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"

namespace contraband::test {

// One record with its line end: the rank letter in its place, filler elsewhere.
inline std::string recordLine(std::string_view name, char letter, int money = 100) {
    std::string code(kRankFillerCount + 1, '\xb0');
    code[kRankLetterPosition - 1] = letter;
    return formatDealerRecord(name, code, money) + "\r\n";
}

}  // namespace contraband::test
