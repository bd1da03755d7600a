/*
 * Formats single JSON values, strings and single-precision numbers, as text for a caller that
 * writes the brackets and commas itself.
 */
#include "app/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace contraband::json {

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 32 && byte < 127) {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            out += escape;
        }
    }
    return out + "\"";
}

std::string real(float value) {
    if (std::isnan(value)) return "\"nan\"";
    if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
    char text[32];
    // Without a format or precision, to_chars gives the shortest text that reads back to the same
    // float, so 0.1f is written as 0.1. It adds no terminating zero, hence the end pointer.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace contraband::json
