#pragma once
// Parsing of typed lines for inputNumber and inputText.

#include <optional>
#include <string>
#include <string_view>

namespace contraband {

struct NumberParse {
    enum class Result { Ok, Redo, Overflow };
    Result result = Result::Redo;
    float value = 0;
};

NumberParse parseNumberLine(std::string_view line);
std::optional<std::string> parseTextLine(std::string_view line);

}  // namespace contraband
