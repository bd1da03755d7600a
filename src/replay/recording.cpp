#include "replay/recording.h"

#include <charconv>
#include <cmath>

#include "platform/file_read.h"

namespace contraband {
namespace {

// Moments only pace a replay: milliseconds are plenty and easy to read. Room
// for any finite moment a recording may hold, however far off: 309 digits.
std::string momentText(double moment) {
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, moment, std::chars_format::fixed, 3);
    return std::string(text, end.ptr);
}

// A reading seeds the generator, so it must come back bit for bit: the
// shortest text that reads back as the same double.
std::string exactText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end.ptr);
}

// The key as a person would name it, for the comment after its byte.
std::string keyName(std::uint8_t byte) {
    switch (byte) {
        case 8:
            return "Backspace";
        case 9:
            return "Tab";
        case 13:
            return "Enter";
        case 27:
            return "Esc";
        case 32:
            return "space";
        default:
            return byte > 32 && byte < 127 ? std::string(1, char(byte)) : std::string();
    }
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    for (;;) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return out;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        out.push_back(line.substr(at, end - at));
        at = end;
    }
}

template <typename Number>
std::optional<Number> number(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<double> finite(std::string_view word) {
    const auto value = number<double>(word);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Adds one event line to the recording, or says what is wrong with it.
std::string takeEvent(const std::vector<std::string_view>& event, Recording& recording) {
    const bool isKey = event[0] == "key";
    if ((!isKey && event[0] != "time") || event.size() != 3)
        return R"(expected "key SECONDS BYTE" or "time SECONDS READING")";
    const auto moment = finite(event[1]);
    if (!moment || *moment < 0) return "not a moment in seconds: " + std::string(event[1]);
    if (isKey) {
        const auto byte = number<int>(event[2]);
        if (!byte || *byte < 0 || *byte > 255)
            return "a key is a byte from 0 to 255, not " + std::string(event[2]);
        recording.keys.push_back({*moment, std::uint8_t(*byte)});
        return {};
    }
    const auto reading = finite(event[2]);
    if (!reading) return "not a time-of-day reading: " + std::string(event[2]);
    recording.readings.push_back(*reading);
    return {};
}

}  // namespace

std::string recordingKeyLine(double moment, std::uint8_t byte) {
    std::string line = "key " + momentText(moment) + " " + std::to_string(byte);
    const std::string name = keyName(byte);
    return name.empty() ? line : line + "  # " + name;
}

std::string recordingTimeLine(double moment, double reading) {
    return "time " + momentText(moment) + " " + exactText(reading);
}

LoadedRecording parseRecording(std::string_view text, const std::string& name) {
    Recording recording;
    bool headerSeen = false;
    int lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> event = words(line);
        if (event.empty()) continue;
        std::string fault;
        if (!headerSeen) {
            headerSeen = event.size() == 2 && event[0] == "contraband-recording" && event[1] == "1";
            if (!headerSeen)
                fault = "not a recording: the first line must be \"" +
                        std::string(kRecordingHeader) + "\"";
        } else {
            fault = takeEvent(event, recording);
        }
        if (!fault.empty()) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, as the loop ends
            return {std::nullopt, name + ":" + std::to_string(lineNumber) + ": " + fault};
        }
    }
    if (!headerSeen)
        return {std::nullopt, name + ": not a recording: the file holds no \"" +
                                  std::string(kRecordingHeader) + "\" line"};
    return {std::move(recording), {}};
}

LoadedRecording loadRecording(const std::string& path) {
    const auto cannotRead = [&path](const std::string& reason) {
        return LoadedRecording{std::nullopt, "cannot read the recording " + path + ": " + reason};
    };
    // Hours of play: a key or a clock reading takes a line of some 30 bytes.
    constexpr FileKind kRecordingFile{"recording", std::size_t(64) << 20};
    const FileRead read = readWholeFile(path, kRecordingFile);
    if (!read.bytes) return cannotRead(read.reason);
    return parseRecording(*read.bytes, path);
}

}  // namespace contraband
