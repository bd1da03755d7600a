/*
 * Converts recorded games to text and back, and checks every line on the way in. Writing puts a
 * header and the dealer file first, then keys and clock readings. Parsing cuts comments, splits
 * each line into words, demands the header before anything else and passes the remaining lines to
 * a dealer or event handler that fills one Recording. A handler reports a fault as text, empty
 * meaning success, and the first fault ends the parse with the file name and line number.
 */
#include "replay/recording.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/file_read.h"

namespace contraband {
namespace {

// Moments only pace a replay: milliseconds are plenty and easy to read. Room
// for any finite moment a recording may hold, however far off: 309 digits.
std::string momentText(double moment) {
    // The longest value needs 309 digits, a sign, a point and three decimals: 314 characters, so
    // the conversion cannot run out of room.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, moment, std::chars_format::fixed, 3);
    return std::string(text, end.ptr);
}

// A reading seeds the generator, so it must come back bit for bit: the
// shortest text that reads back as the same double.
std::string exactText(double value) {
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308.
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

// The words are views into the line, so its text must outlive them. CR counts as a blank, which
// lets files with CR LF line ends parse alike.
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
    // The whole word must be used up: "12x" is refused, and so is a number too large for the type.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<double> finite(std::string_view word) {
    const auto value = number<double>(word);
    // from_chars also accepts "inf" and "nan", which are no use as a moment or a reading.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

constexpr std::string_view kMagic = "contraband-recording";

// A byte of the dealer file as it stands between the quotes of a "dealers"
// line: itself, or an escape. Gives how many characters it put in `out`.
std::size_t escaped(char c, char (&out)[4]) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    const auto put = [&out](std::initializer_list<char> text) {
        std::copy(text.begin(), text.end(), out);
        return text.size();
    };
    if (c == '\r') return put({'\\', 'r'});
    if (c == '\n') return put({'\\', 'n'});
    if (c == '\t') return put({'\\', 't'});
    if (c == '\\' || c == '"') return put({'\\', c});
    // The parser cuts a line at its first '#' without regard to quotes, so a '#' in the data must
    // never appear as itself. The unsigned byte keeps the shift in range: 0xE9 gives digits 14 and
    // 9, written \xE9, which fills all four places of `out`.
    if (byte < 0x20 || byte > 0x7E || c == '#')
        return put({'\\', 'x', kHex[byte >> 4], kHex[byte & 15]});
    return put({c});
}

std::string quoted(std::string_view bytes) {
    std::string text = "\"";
    char escape[4];
    for (const char c : bytes) text.append(escape, escaped(c, escape));
    return text + "\"";
}

std::size_t quotedBytes(std::string_view bytes) {
    // Starts at two for the quotes and counts through the same function that writes the escapes,
    // so size and text agree.
    std::size_t size = 2;
    char escape[4];
    for (const char c : bytes) size += escaped(c, escape);
    return size;
}

// Calls `each` with every line of the dealer file, its line end included.
template <typename Each>
void forEachDealerLine(std::string_view file, Each&& each) {
    for (std::size_t at = 0; at < file.size();) {
        // A last line without LF ends at the end of the file: in "ab\nc" the pieces are 0 to 3 and
        // 3 to 4. The loop condition rules out an empty file, so size() - 1 cannot wrap.
        const std::size_t next = std::min(file.find('\n', at), file.size() - 1) + 1;
        each(file.substr(at, next - at));
        at = next;
    }
}

// The trailing space belongs to the word, and the size count in recordingPreambleBytes relies on
// that.
constexpr std::string_view kDealersWord = "dealers ";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes between the quotes of a "dealers" line, or nothing when malformed.
std::optional<std::string> unquoted(std::string_view text) {
    // A single quote character would pass as both front and back, hence the length test.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // A backslash right before the closing quote has nothing left to escape once the quotes
        // are off.
        if (++at == text.size()) return std::nullopt;
        switch (text[at]) {
            case 'r':
                bytes += '\r';
                break;
            case 'n':
                bytes += '\n';
                break;
            case 't':
                bytes += '\t';
                break;
            case '\\':
            case '"':
                bytes += text[at];
                break;
            case 'x': {
                // `at` stands on the x, so two more characters must follow; a missing or wrong
                // digit gives -1. \xE9 becomes 14 * 16 + 9 = 233.
                const int high = at + 2 < text.size() ? hexDigit(text[at + 1]) : -1;
                const int low = at + 2 < text.size() ? hexDigit(text[at + 2]) : -1;
                if (high < 0 || low < 0) return std::nullopt;
                bytes += static_cast<char>(high * 16 + low);
                // Skips the two digits; the loop's own step then moves past the last one.
                at += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return bytes;
}

// The version a header line gives, or nothing when it is not a header.
std::optional<int> headerVersion(const std::vector<std::string_view>& words) {
    // The version's range is left to parseRecording, so a header of an unsupported version is
    // still recognised and gets its own error.
    if (words.size() != 2 || words[0] != kMagic) return std::nullopt;
    return number<int>(words[1]);
}

// Adds a "dealers" line's bytes to the recording, or says what is wrong with it.
std::string takeDealerLine(std::string_view line, Recording& recording) {
    if (!recording.carriesDealerFile()) return "a version 1 recording carries no dealer file";
    // Works on the raw line, not on its words, because blanks inside the quotes are part of the
    // dealer file. The caller has already matched the first word, so the search for it succeeds.
    const std::size_t start = line.find_first_not_of(" \t", line.find("dealers") + 7);
    const std::size_t end = line.find_last_not_of(" \t\r");
    const auto bytes = start == std::string_view::npos
                           ? std::nullopt
                           : unquoted(line.substr(start, end + 1 - start));
    if (!bytes) return R"(expected "dealers" and a quoted line of the dealer file)";
    // Done even when the quoted text is empty: that is how an empty dealer file stays distinct
    // from none.
    if (!recording.dealerFile) recording.dealerFile.emplace();
    *recording.dealerFile += *bytes;
    return {};
}

// Adds one event line to the recording, or says what is wrong with it.
std::string takeEvent(const std::vector<std::string_view>& event, Recording& recording) {
    const bool isKey = event[0] == "key";
    if ((!isKey && event[0] != "time") || event.size() != 3)
        return R"(expected "key SECONDS BYTE" or "time SECONDS READING")";
    const auto moment = finite(event[1]);
    if (!moment || *moment < 0) return "not a moment in seconds: " + std::string(event[1]);
    if (isKey) {
        // Read as an int so that 256 is refused instead of wrapping round to 0.
        const auto byte = number<int>(event[2]);
        if (!byte || *byte < 0 || *byte > 255)
            return "a key is a byte from 0 to 255, not " + std::string(event[2]);
        recording.keys.push_back({*moment, std::uint8_t(*byte)});
        return {};
    }
    const auto reading = finite(event[2]);
    if (!reading) return "not a time-of-day reading: " + std::string(event[2]);
    // The moment of a reading is checked like a key's but not kept.
    recording.readings.push_back(*reading);
    return {};
}

}  // namespace

std::string recordingHeader(int version) {
    return std::string(kMagic) + " " + std::to_string(version);
}

std::string recordingPreamble(const std::optional<std::string>& dealerFile) {
    std::string text = recordingHeader() + "\n";
    text += "# key SECONDS BYTE: a key the game took; time SECONDS READING: the clock\n";
    if (!dealerFile) return text + "# no dealer file when the game began\n";
    text += "# dealers: the dealer file as the game found it, line by line\n";
    // An empty file still gets one line, since no line at all would mean there was no file.
    if (dealerFile->empty()) return text + std::string(kDealersWord) + "\"\"\n";
    forEachDealerLine(*dealerFile, [&text](std::string_view line) {
        text += kDealersWord;
        text += quoted(line) + "\n";
    });
    return text;
}

std::size_t recordingPreambleBytes(const std::optional<std::string>& dealerFile) {
    if (!dealerFile || dealerFile->empty()) return recordingPreamble(dealerFile).size();
    // The preamble of an empty file ends in a dealer line of 8 + 3 = 11 characters; taking it off
    // leaves the fixed part. The line A CR LF then adds 8 + 7 + 1 = 16.
    std::size_t size = recordingPreamble(std::string()).size() - (kDealersWord.size() + 3);
    forEachDealerLine(*dealerFile, [&size](std::string_view line) {
        size += kDealersWord.size() + quotedBytes(line) + 1;
    });
    return size;
}

std::string recordingKeyLine(double moment, std::uint8_t byte) {
    std::string line = "key " + momentText(moment) + " " + std::to_string(byte);
    const std::string name = keyName(byte);
    return name.empty() ? line : line + "  # " + name;
}

std::string recordingTimeLine(double moment, double reading) {
    return "time " + momentText(moment) + " " + exactText(reading);
}

std::string recordingText(const Recording& recording) {
    // A version 1 recording keeps its old header. Under version 2 it would claim that no dealer
    // file existed, and a replay would no longer use the game folder's.
    std::string text = recording.carriesDealerFile() ? recordingPreamble(recording.dealerFile)
                                                     : recordingHeader(1) + "\n";
    // Keys and readings are held in separate lists, so their order relative to each other is not
    // restored here.
    for (const RecordedKey& key : recording.keys)
        text += recordingKeyLine(key.moment, key.byte) + "\n";
    for (const double reading : recording.readings) text += recordingTimeLine(0, reading) + "\n";
    return text;
}

bool looksLikeRecording(std::string_view start) {
    for (std::size_t at = 0; at < start.size();) {
        const std::size_t end = std::min(start.find('\n', at), start.size());
        const std::string_view line = start.substr(at, end - at);
        const std::vector<std::string_view> first = words(line.substr(0, line.find('#')));
        at = end + 1;
        // The first line with words decides. `start` must reach past the whole header, for one cut
        // off before the version is not recognised.
        if (!first.empty()) return headerVersion(first).has_value();
    }
    return false;
}

LoadedRecording parseRecording(std::string_view text, const std::string& name) {
    Recording recording;
    bool headerSeen = false;
    int lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines count too, so the number in an error matches what an editor
        // shows.
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> event = words(line);
        if (event.empty()) continue;
        std::string fault;
        // Only the first line with words may be the header; a second one reaches takeEvent and is
        // refused as an unknown event.
        if (!headerSeen) {
            const std::optional<int> version = headerVersion(event);
            headerSeen = version.has_value();
            if (!headerSeen)
                fault = "not a recording: the first line must be \"" + recordingHeader() + "\"";
            else if (*version < 1 || *version > kRecordingVersion)
                fault = "a recording of version " + std::to_string(*version) +
                        ", which this game cannot play (it plays versions 1 to " +
                        std::to_string(kRecordingVersion) + ")";
            else
                recording.version = *version;
        } else if (event[0] == "dealers") {
            fault = takeDealerLine(line, recording);
        } else {
            fault = takeEvent(event, recording);
        }
        // The part already read is dropped, so a caller never gets half a recording.
        if (!fault.empty()) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, as the loop ends
            return {std::nullopt, name + ":" + std::to_string(lineNumber) + ": " + fault};
        }
    }
    // Reached with no header when the text is empty or holds only blanks and comments.
    if (!headerSeen)
        return {std::nullopt,
                name + ": not a recording: the file holds no \"" + recordingHeader() + "\" line"};
    return {std::move(recording), {}};
}

LoadedRecording loadRecording(const std::string& path) {
    const auto cannotRead = [&path](const std::string& reason) {
        return LoadedRecording{std::nullopt, "cannot read the recording " + path + ": " + reason};
    };
    const FileRead read = readWholeFile(path, kRecordingFileKind);
    if (!read.bytes) return cannotRead(read.reason);
    // Parse errors already begin with the path, so they pass through unchanged. The recording owns
    // copies of its data and does not depend on the bytes read here.
    return parseRecording(*read.bytes, path);
}

}  // namespace contraband
