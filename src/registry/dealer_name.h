#pragma once
// Names as the dealer file keeps them.

#include <string>
#include <string_view>

namespace contraband {

// Letters a to z upper-cased, every other byte as it is.
std::string upperCase(std::string_view text);
// The typed name as it is kept: upper-cased, and each double quote made a
// single one, which the file can hold, so that the dealer is found again.
std::string dealerNameOf(std::string_view typed);

}  // namespace contraband
