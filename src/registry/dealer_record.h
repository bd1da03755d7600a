#pragma once
// One line of the dealer file: "NAME","code",money with CR LF after it. Names
// and codes are raw bytes; nothing is re-encoded on the way in or out.
//
// Lines written by hand are read as well as they go: a line may end in CR LF,
// a lone CR or a lone LF; an empty line holds no record; a field without
// quotes runs to the next comma; money is the leading whole number of its
// field, 0 if there is none, held to the 32-bit range.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "registry/rank_code.h"

namespace contraband {

struct DealerRecord {
    std::string name;
    RankCode rankCode;
    std::int32_t money = 0;
    bool operator==(const DealerRecord&) const = default;
};

// The text of one record, without its line end.
std::string formatDealerRecord(std::string_view name, std::string_view code, std::int32_t money);
// The record held by one line (given without its line end).
DealerRecord readDealerRecord(std::string_view line);

// The records of a whole dealer file, first (newest) to last.
class DealerFileReader {
  public:
    explicit DealerFileReader(std::string_view contents) : contents_(contents) {}
    // The next record, or nothing at the end of the file.
    std::optional<DealerRecord> readDealerRecord();

  private:
    std::string_view nextLine();

    std::string_view contents_;
    std::size_t position_ = 0;
};

}  // namespace contraband
