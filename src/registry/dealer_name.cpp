/*
 * Both functions change single bytes in a copy by plain ASCII tests, so the length stays the same
 * and no locale matters.
 */
#include "registry/dealer_name.h"

#include <algorithm>

namespace contraband {

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return upper;
}

std::string dealerNameOf(std::string_view typed) {
    std::string name = upperCase(typed);
    std::replace(name.begin(), name.end(), '"', '\'');
    return name;
}

}  // namespace contraband
