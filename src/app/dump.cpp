/*
 * Writes the outcome of a run to a set of files that share one prefix: raw pixels, packed palette,
 * a JSON account, the frame log and a PNG picture. The JSON is put together by hand from small
 * helpers that each return one finished value, with json::quote and json::real taking care of
 * escaping and of numbers JSON cannot hold. The helpers only read the game and the run record. The
 * picture is made differently for the graphics mode and the text mode.
 */
#include "app/dump.h"

#include <cmath>
#include <sstream>

#include "app/json_writer.h"
#include "app/png.h"
#include "platform/file_replace.h"
#include "presentation/text_screen.h"

namespace contraband {
namespace {

// A closed window is reported as a plain quit. The return after the switch also gives a value for
// any kind without a case of its own.
const char* exitName(Ending::Kind kind) {
    switch (kind) {
        case Ending::Kind::KeysExhausted:
            return "keys-exhausted";
        case Ending::Kind::Error:
            return "error";
        case Ending::Kind::Quit:
        case Ending::Kind::WindowClosed:
            break;
    }
    return "quit";
}

const char* modeName(ScreenMode mode) {
    return mode == ScreenMode::Graphics320 ? "graphics320" : "text";
}

// Infinities and NaN come out of json::real as strings, so a reader of this array has to accept
// strings among the numbers.
std::string reals(const std::array<float, kItemCount>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + json::real(values[i]);
    return out + "]";
}

std::string stateJson(const GameState& s) {
    std::ostringstream out;
    out << "{\"money\":" << s.money << ",\"moves\":" << json::real(s.moves)
        << ",\"maxMoves\":" << json::real(s.maxMoves) << ",\"city\":" << json::real(s.city)
        << ",\"cityPicture\":" << json::quote(s.cityPicture) << ",\"prices\":" << reals(s.prices)
        << ",\"holdings\":" << reals(s.holdings) << ",\"dealerName\":" << json::quote(s.dealerName)
        << ",\"rankLetter\":" << json::quote(s.rankLetter)
        << ",\"rankTitle\":" << json::quote(s.rankTitle)
        << ",\"pictureName\":" << json::quote(s.pictureName) << ",\"key\":" << json::quote(s.key)
        << ",\"quantity\":" << json::real(s.quantity) << "}";
    return out.str();
}

std::string textRowsJson(const Display& d) {
    std::string out = "[";
    for (int row = 0; row < kTextRows; ++row) {
        std::string line;
        for (int column = 0; column < kWideColumns; ++column)
            line += char(d.textScreen[std::size_t(2 * (row * kWideColumns + column))]);
        out += (row ? "," : "") + json::quote(line);
    }
    return out + "]";
}

// Each tone becomes a pair of its frequency and its length in milliseconds; 440 hertz for a
// quarter of a second is [440,250].
std::string tonesJson(const std::vector<Tone>& tones) {
    std::ostringstream out;
    out << "[";
    for (std::size_t i = 0; i < tones.size(); ++i)
        out << (i ? "," : "") << "[" << tones[i].hertz << "," << tones[i].seconds * 1000 << "]";
    out << "]";
    return out.str();
}

std::string keysJson(const KeyWait& wait) {
    std::string out = "[";
    for (std::size_t i = 0; i < wait.keys.size(); ++i)
        out += std::string(i ? "," : "") + "{\"key\":" + json::quote(wait.keys[i].key) +
               ",\"label\":" + json::quote(wait.keys[i].label) + "}";
    return out + "]";
}

std::string linesJson(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "," : "") + json::quote(lines[i]);
    return out + "]";
}

// The view carries its size, so zero bytes in pixels or palette do not cut the file short.
bool writeBytes(const std::string& path, const void* data, std::size_t size) {
    return writeFileInPlace(path, std::string_view(static_cast<const char*>(data), size));
}

}  // namespace

// The error text is given only for an ending of kind Error and is null otherwise. The "text" field
// is absent in the graphics mode, so a reader must not count on finding it.
std::string dumpJson(const Game& g, const RunRecord& run) {
    const Display& d = g.display;
    std::ostringstream out;
    out << R"({"exit":")" << exitName(run.end.kind) << R"(","error":)"
        << (run.end.kind == Ending::Kind::Error ? json::quote(run.end.error) : "null")
        << R"(,"mode":")" << modeName(d.mode) << R"(","cursor":[)" << d.cursorRow << ","
        << d.cursorColumn << "],\"window\":[" << d.textWindow.top << "," << d.textWindow.bottom
        << "],\"textColour\":" << d.textColour;
    if (d.mode != ScreenMode::Graphics320) out << ",\"text\":" << textRowsJson(d);
    out << ",\"tones\":" << tonesJson(run.tones)
        << ",\"virtualMs\":" << std::llround(run.virtualSeconds * 1000)
        << ",\"status\":" << json::quote(run.status) << R"(,"wait":")"
        << waitKindName(g.console.keyboard.declaredKeys().kind) << R"(","keys":)"
        << keysJson(g.console.keyboard.declaredKeys()) << ",\"state\":" << stateJson(g.state)
        << ",\"spoken\":" << linesJson(run.spoken) << "}\n";
    return out.str();
}

bool writeDump(const std::string& prefix, const Game& g, const RunRecord& run) {
    const Display& d = g.display;
    // 768 bytes are 256 colours of three components each.
    const std::array<std::uint8_t, 768> palette = packColours(d.colourTable);
    // The palette is tried only when the pixels were written. The later writes stand to the left
    // of their &&, so they are attempted whatever failed before, and one failure still makes the
    // final result false.
    bool written = writeBytes(prefix + ".pixels", d.pixels.data(), d.pixels.size()) &&
                   writeBytes(prefix + ".palette", palette.data(), palette.size());
    const std::string text = dumpJson(g, run);
    written = writeBytes(prefix + ".json", text.data(), text.size()) && written;
    written = writeBytes(prefix + ".frames", run.frameLog.data(), run.frameLog.size()) && written;
    // The graphics picture comes from the last shown pixels, not from d.pixels, which went into
    // the raw file above; both go with the same palette. A text screen is rendered first and
    // brings its own size and palette.
    if (d.mode == ScreenMode::Graphics320)
        return writePng(prefix + ".png", kScreenWidth, kScreenHeight,
                        g.console.text.lastShownPixels(), palette) &&
               written;
    const TextScreenImage image = renderTextScreen(d);
    return writePng(prefix + ".png", image.width, image.height, image.pixels, image.palette) &&
           written;
}

}  // namespace contraband
