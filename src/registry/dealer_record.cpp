/*
 * Writes and reads records of the form "NAME","CODE",MONEY. The reader cuts the contents into
 * lines and skips empty ones; each line then loses its fields from the front, and the money is
 * read from what is left. No line is rejected: missing fields come out empty and missing money as
 * 0.
 */
#include "registry/dealer_record.h"

#include <limits>

namespace contraband {
namespace {

constexpr std::string_view kBlanks = " \t";

// Takes one field off the front of `rest`, with the comma that ends it.
std::string_view takeField(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    std::string_view field;
    if (rest.starts_with('"')) {
        rest.remove_prefix(1);
        field = rest.substr(0, rest.find('"'));
    } else {
        field = rest.substr(0, rest.find(','));
        // An empty field gives npos here, and npos + 1 wraps to 0, so it stays empty.
        field = field.substr(0, field.find_last_not_of(kBlanks) + 1);
    }
    // Searching from the field's end keeps a comma inside quotes from ending it: in `SMITH,
    // J",500` the search starts at index 8 and finds the comma at 9.
    const std::size_t comma = rest.find(',', field.size());
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    return field;
}

std::int32_t readMoney(std::string_view field) {
    field.remove_prefix(std::min(field.find_first_not_of(kBlanks), field.size()));
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+')) field.remove_prefix(1);
    // One above the largest int32, so that -2147483648 can be read. Capping at each digit keeps
    // long numbers from overflowing: 5000000000 comes out as 2147483647.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') break;
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    if (negative) return std::int32_t(-value);
    return std::int32_t(std::min(value, kLimit - 1));
}

}  // namespace

std::string formatDealerRecord(std::string_view name, std::string_view code, std::int32_t money) {
    std::string line;
    line.append("\"").append(name).append("\",\"").append(code).append("\",");
    return line.append(std::to_string(money));
}

DealerRecord readDealerRecord(std::string_view line) {
    DealerRecord record;
    record.name = takeField(line);
    record.rankCode = takeField(line);
    record.money = readMoney(line);
    return record;
}

std::string_view DealerFileReader::nextLine() {
    const std::string_view rest = contents_.substr(position_);
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    position_ += end;
    // A CR LF pair is one line end, and so is a lone CR or LF.
    if (rest.substr(end).starts_with("\r\n")) {
        position_ += 2;
    } else if (end < rest.size()) {
        position_ += 1;
    }
    return rest.substr(0, end);
}

std::optional<DealerRecord> DealerFileReader::readDealerRecord() {
    while (position_ < contents_.size()) {
        const std::string_view line = nextLine();
        if (!line.empty()) return contraband::readDealerRecord(line);
    }
    return std::nullopt;
}

}  // namespace contraband
