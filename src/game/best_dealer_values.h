#pragma once
// What the best-dealer scan found; kept for the whole run, since a scan that
// finds nobody leaves the earlier values on show.

#include <cstdint>
#include <string>

namespace contraband {

struct BestDealerValues {
    std::int32_t bestMoney = 0;
    std::string bestName;
    std::string bestLetter;
    std::string bestTitle;
};

}  // namespace contraband
