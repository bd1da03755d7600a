// A key script holding anything at all. What parses must parse to the same keys
// again with every key written as \xHH, and the command line must take the same
// keys from the script given in place and from a file.

#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "fuzz_support.h"

using namespace contraband;

namespace {

std::string escapedAsHex(const std::vector<std::uint8_t>& keys) {
    std::string script;
    char escape[5];
    for (const std::uint8_t key : keys) {
        std::snprintf(escape, sizeof escape, "\\x%02X", key);
        script += escape;
    }
    return script;
}

// A script file's line ends are not keys.
std::string withoutLineEnds(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == '\r' || c == '\n'; });
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder(false);
    const std::string_view script = fuzz::textOf(data, size);
    const auto keys = parseKeyScript(script);
    if (keys && parseKeyScript(escapedAsHex(*keys)) != keys) std::abort();

    // A script that starts with @ names a file instead.
    if (!script.starts_with('@')) {
        const ParsedOptions inPlace = parseOptions({"--headless", "--keys", std::string(script)});
        if (inPlace.options.has_value() != keys.has_value()) std::abort();
        if (keys && inPlace.options->keys != *keys) std::abort();
    }

    fuzz::writeFile("script", script);
    const ParsedOptions fromFile = parseOptions({"--headless", "--keys", "@script"});
    const auto fileKeys = parseKeyScript(withoutLineEnds(script));
    if (fromFile.options.has_value() != fileKeys.has_value()) std::abort();
    if (fileKeys && fromFile.options->keys != *fileKeys) std::abort();
    return 0;
}
