/*
 * Checks typed lines and turns them into a number or a text. The number path first measures the
 * longest stretch that has the form of a number, then demands that only blanks surround it, and
 * converts it last. A line that does not fit gives Redo or an empty optional, so the caller can
 * ask again.
 */
#include "presentation/line_parse.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace contraband {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Moves `at` past a run of digits; true when there was at least one.
bool skipDigits(std::string_view line, std::size_t& at) {
    const std::size_t start = at;
    while (at < line.size() && isDigit(line[at])) ++at;
    return at > start;
}

std::size_t skipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && line[at] == ' ') ++at;
    return at;
}

// The length of a number starting at `start`: sign, mantissa, exponent. 0 when
// there is no number there.
std::size_t numberLength(std::string_view line, std::size_t start) {
    // Accepts "5", "5." and ".5" but not a lone "."; digits on either side of the point are
    // enough.
    std::size_t at = start;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
    bool digits = skipDigits(line, at);
    if (at < line.size() && line[at] == '.') {
        ++at;
        // skipDigits stands first so that it runs, and moves at, even when digits came before the
        // point.
        digits = skipDigits(line, at) || digits;
    }
    if (!digits) return 0;
    if (at < line.size() && std::strchr("EeDd", line[at]) != nullptr) {
        ++at;
        if (at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
        // An exponent letter without digits spoils the whole number: "1E" is refused, not read as
        // 1.
        if (!skipDigits(line, at)) return 0;
    }
    return at - start;
}

}  // namespace

NumberParse parseNumberLine(std::string_view line) {
    const std::size_t start = skipBlanks(line, 0);
    // A line that is empty or all blanks counts as 0, not as a mistake.
    if (start == line.size()) return {NumberParse::Result::Ok, 0.0f};
    const std::size_t length = numberLength(line, start);
    // The default result is Redo, so "12 3" or "12x" is asked for again.
    if (length == 0 || skipBlanks(line, start + length) != line.size()) return {};

    // The double exponent letter reads like the single one.
    std::string number(line.substr(start, length));
    // strtof does not take D as an exponent letter: "1D3" becomes "1E3" and gives 1000.
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    const float value = std::strtof(number.c_str(), nullptr);
    // numberLength lets no word through, so infinity here can only mean a value too large for a
    // float, such as 1E39.
    if (std::isinf(value)) return {NumberParse::Result::Overflow, 0.0f};
    return {NumberParse::Result::Ok, value};
}

std::optional<std::string> parseTextLine(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;

    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        // A quote left open takes the rest of the line, trailing blanks included.
        if (close == std::string_view::npos) return std::string(line.substr(at + 1));
        if (skipBlanks(line, close + 1) != line.size()) return std::nullopt;
        // Between quotes, commas and outer blanks are kept as typed.
        return std::string(line.substr(at + 1, close - at - 1));
    }

    // Outside quotes a comma refuses the whole line.
    if (line.find(',', at) != std::string_view::npos) return std::nullopt;
    std::string_view item = line.substr(at);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    return std::string(item);
}

}  // namespace contraband
