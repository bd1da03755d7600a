#pragma once
// Money is a 32-bit whole number of dollars; trades are worked out in double.

#include <cstdint>

namespace contraband {

// `money` + `change`, rounded to the nearest dollar with a half going to the even
// neighbour, and held at the 32-bit limits rather than wrapping past them.
// A change that is not a number leaves the money as it was.
std::int32_t settleMoney(std::int32_t money, double change);

}  // namespace contraband
