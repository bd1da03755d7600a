/*
 * Holds a JSON value as a tree that owns its children, filled by the parser and then read through
 * checked accessors.
 */
#pragma once
// A small JSON reader for the dumps of scripted runs.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace contraband::test {

class Json {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    static Json parse(std::string_view text);  // throws std::runtime_error when malformed

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    double number() const;
    const std::string& string() const;
    bool boolean() const;
    // The reference points into this value, so it must not outlive the tree it came from.
    const Json& operator[](std::size_t index) const;
    const Json& operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    std::size_t size() const;

  private:
    // Says which of the fields below counts; the others keep their defaults.
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> array_;
    std::map<std::string, Json> object_;
    friend class JsonParser;
};

}  // namespace contraband::test
