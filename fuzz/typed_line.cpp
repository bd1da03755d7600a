// A typed line holding anything at all: the two parsers on the bytes, then the
// console's line editor (wrapping, scrolling, Backspace, the full line) with
// the bytes as keys.

#include <cmath>
#include <cstdlib>
#include <memory>

#include "fuzz_support.h"
#include "presentation/line_parse.h"

using namespace contraband;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = fuzz::textOf(data, size);
    const NumberParse number = parseNumberLine(line);
    if (number.result == NumberParse::Result::Ok && !std::isfinite(number.value)) std::abort();
    const std::optional<std::string> text = parseTextLine(line);
    if (text && text->size() > line.size()) std::abort();

    const std::string keys = std::string(line) + "\r";
    auto game = std::make_unique<fuzz::ScriptedGame>(keys);
    // Start low on the screen, so that lines wrap and scroll the window.
    game->g.console.text.setTextWindow(20, 24);
    game->g.console.text.locate(24, 30);
    game->runToEnd([&] { game->g.console.keyboard.inputNumber(); });
    game = std::make_unique<fuzz::ScriptedGame>(keys);
    game->runToEnd([&] { game->g.console.keyboard.inputText(); });
    return 0;
}
