#include "app/options.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace contraband {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint8_t> escapedKey(std::string_view script, std::size_t& at) {
    if (at >= script.size()) return std::nullopt;
    switch (script[at++]) {
        case 'r':
        case 'n':
            return 13;
        case 'b':
            return 8;
        case 't':
            return 9;
        case 'e':
            return 27;
        case '\\':
            return '\\';
        case 'x': {
            if (at + 2 > script.size()) return std::nullopt;
            const int high = hexDigit(script[at]);
            const int low = hexDigit(script[at + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            at += 2;
            return std::uint8_t(high * 16 + low);
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> readScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> parseKeyScript(std::string_view script) {
    std::vector<std::uint8_t> keys;
    for (std::size_t at = 0; at < script.size();) {
        const char c = script[at++];
        if (c != '\\') {
            keys.push_back(std::uint8_t(c));
            continue;
        }
        const auto key = escapedKey(script, at);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    }
    // A key without character code is 0 and its scan code: a lone 0 at the end is half a key.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != 0) continue;
        if (i + 1 == keys.size()) return std::nullopt;
        ++i;
    }
    return keys;
}

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool scripted = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        const bool recorded = name == "--record" || name == "--replay";
        if (name != "--keys" && name != "--clock" && name != "--dump" && !recorded)
            return {std::nullopt, "unknown option " + name};
        if (i + 1 == arguments.size()) return {std::nullopt, name + " needs a value"};
        const std::string& value = arguments[++i];
        if (recorded) {
            (name == "--record" ? options.recordPath : options.replayPath) = value;
            continue;
        }
        scripted = true;
        if (name == "--keys") {
            const auto script = value.starts_with("@") ? readScriptFile(value.substr(1)) : value;
            if (!script) return {std::nullopt, "cannot read the key script " + value.substr(1)};
            auto keys = parseKeyScript(*script);
            if (!keys) return {std::nullopt, "malformed key script"};
            options.keys = std::move(*keys);
        } else if (name == "--clock") {
            options.clockSeconds = parseSeconds(value);
            if (!options.clockSeconds)
                return {std::nullopt, "--clock needs seconds since midnight"};
        } else {
            options.dumpPrefix = value;
        }
    }
    if (scripted && !options.headless)
        return {std::nullopt, "--keys, --clock and --dump belong to a --headless run"};
    return {options, {}};
}

}  // namespace contraband
