#include "presentation/spoken_words.h"

#include <cctype>
#include <regex>

namespace contraband {
namespace {

// A number as the game prints it: a sign, digits, a point (".5" has no 0 before it).
constexpr const char* kNumber = R"((-?(?:\d+(?:\.\d+)?|\.\d+)))";

std::string moneyInWords(const std::string& line) {
    // "100$ bills": the amount describes the word after it.
    static const std::regex before(std::string(kNumber) + R"( ?\$(?= [A-Za-z]))");
    static const std::regex after(std::string(kNumber) + R"( *\$)");
    static const std::regex sign(std::string(R"(\$ *)") + kNumber);
    static const std::regex one(R"((^|[^\d.])(-?1) dollars)");
    std::string said = std::regex_replace(line, before, "$1 dollar");
    said = std::regex_replace(said, after, "$1 dollars");
    said = std::regex_replace(said, sign, "$1 dollars");
    return std::regex_replace(said, one, "$1$2 dollar");
}

// Three capitals or more, one blank between each: a word spread out for show.
std::string spacedWordsJoined(const std::string& line) {
    static const std::regex spaced(R"(\b[A-Z](?: [A-Z]){2,}\b)");
    std::string said;
    auto rest = line.cbegin();
    for (std::sregex_iterator it(line.begin(), line.end(), spaced), end; it != end; ++it) {
        said.append(rest, (*it)[0].first);
        bool first = true;
        for (const char c : it->str()) {
            if (c == ' ') continue;
            said += first ? c : char(std::tolower(static_cast<unsigned char>(c)));
            first = false;
        }
        rest = (*it)[0].second;
    }
    said.append(rest, line.cend());
    return said;
}

// The number format's sign blank makes two blanks of one ("You have  76 $").
std::string singleBlanks(std::string_view line) {
    std::string said;
    for (const char c : line)
        if (c != ' ' || said.empty() || said.back() != ' ') said += c;
    return said;
}

}  // namespace

std::string spokenForm(std::string_view line) {
    return spacedWordsJoined(moneyInWords(singleBlanks(line)));
}

std::string dollars(std::int64_t amount) {
    return std::to_string(amount) + (amount == 1 || amount == -1 ? " dollar" : " dollars");
}

}  // namespace contraband
