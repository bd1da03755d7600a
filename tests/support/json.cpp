/*
 * Reads JSON text in one forward pass and gives typed access to the result. The parser keeps a
 * single position in the text; parseValue looks at the next character to choose a type and calls
 * itself for the members of objects and arrays. Malformed input throws with the position reached,
 * and the accessors throw when a value is not of the type asked for.
 */
#include "support/json.h"

#include <cstdlib>
#include <stdexcept>

namespace contraband::test {

class JsonParser {
  public:
    explicit JsonParser(std::string_view text) : text_(text) {}

    // Exactly one value may stand in the text: blanks may follow it, but "1 2" fails at the 2.
    Json document() {
        Json value = parseValue();
        skipBlanks();
        if (at_ != text_.size()) fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string("bad JSON: ") + what + " at " + std::to_string(at_));
    }
    void skipBlanks() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    // Blanks are skipped even when the character is not there, so a false answer can still move
    // the position, though never past anything but blanks.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail("unexpected character");
    }
    // Nothing is checked after the word: "nullx" is taken as null, and the x is left for the
    // caller to reject.
    bool takeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    Json parseValue() {
        skipBlanks();
        Json value;
        if (at_ >= text_.size()) fail("end of text");
        const char c = text_[at_];
        if (c == '{') {
            value.type_ = Json::Type::Object;
            ++at_;
            // The empty object is handled first because the loop below insists on a key; for the
            // same reason a comma before the closing brace fails.
            if (take('}')) return value;
            do {
                skipBlanks();
                std::string key = parseString();
                expect(':');
                // A repeated key overwrites the earlier value, so the last one counts.
                value.object_[key] = parseValue();
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            value.type_ = Json::Type::Array;
            ++at_;
            if (take(']')) return value;
            do value.array_.push_back(parseValue());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            value.type_ = Json::Type::String;
            value.string_ = parseString();
        } else if (takeWord("null")) {
        } else if (takeWord("true") || takeWord("false")) {
            value.type_ = Json::Type::Bool;
            // The position is already past the word, and both words end in e; the letter before it
            // is u in "true" and s in "false".
            value.bool_ = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
        } else {
            value.type_ = Json::Type::Number;
            // strtod needs a terminated string, which a view does not promise, so it gets a copy
            // of at most 40 characters. For "1.5,2" it stops at the comma and the position moves
            // on by 3.
            const std::string rest(text_.substr(at_, 40));
            char* end = nullptr;
            value.number_ = std::strtod(rest.c_str(), &end);
            if (end == rest.c_str()) fail("not a value");
            at_ += std::size_t(end - rest.c_str());
        }
        return value;
    }

    // The position must already be on the opening quote, since blanks are not skipped here; it
    // ends just past the closing one.
    std::string parseString() {
        if (at_ >= text_.size() || text_[at_] != '"') fail("expected a string");
        ++at_;
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) fail("unfinished escape");
            c = text_[at_++];
            switch (c) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    // The dumps escape single bytes only.
                    const unsigned long code =
                        std::strtoul(std::string(text_.substr(at_, 4)).c_str(), nullptr, 16);
                    at_ += 4;
                    if (code > 255) fail("escape beyond one byte");
                    out += char(code);
                    break;
                }
                default:
                    // Quote, backslash and slash stand for themselves, as does any letter without
                    // a case above.
                    out += c;
            }
        }
        if (at_ >= text_.size()) fail("unfinished string");
        ++at_;
        return out;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

Json Json::parse(std::string_view text) {
    return JsonParser(text).document();
}

double Json::number() const {
    if (type_ == Type::Number) return number_;
    // Infinities are written as strings, JSON having none.
    if (type_ == Type::String && (string_ == "inf" || string_ == "-inf"))
        return string_ == "inf" ? 1.0 / 0.0 : -1.0 / 0.0;
    throw std::runtime_error("JSON value is not a number");
}
const std::string& Json::string() const {
    if (type_ != Type::String) throw std::runtime_error("JSON value is not a string");
    return string_;
}
bool Json::boolean() const {
    if (type_ != Type::Bool) throw std::runtime_error("JSON value is not a boolean");
    return bool_;
}
const Json& Json::operator[](std::size_t index) const {
    if (type_ != Type::Array || index >= array_.size())
        throw std::runtime_error("JSON index out of range");
    return array_[index];
}
// Uses find, so asking for a missing key throws and never adds an entry.
const Json& Json::operator[](const std::string& key) const {
    const auto found = object_.find(key);
    if (type_ != Type::Object || found == object_.end())
        throw std::runtime_error("JSON key missing: " + key);
    return found->second;
}
bool Json::has(const std::string& key) const {
    return object_.count(key) != 0;
}
// Any value but an array or object gives 0, a string included, because its object map stays empty.
std::size_t Json::size() const {
    return type_ == Type::Array ? array_.size() : object_.size();
}

}  // namespace contraband::test
