#pragma once
// A typed number set with a mouse wheel, for a player without a keyboard: each
// notch turns the number typed so far one up or down, by typing it again.

#include <cstdint>
#include <string>

namespace contraband {

class NumberWheel {
  public:
    // A new typed line: nothing typed on it yet.
    void startLine();
    // A key the game took on the line.
    void took(std::uint8_t byte);
    // The keys that turn the line into its whole number `notches` up (or down
    // for fewer than 0), never below 0: a Backspace for each character on it,
    // then the new number's digits. A line that is no whole number counts as 0.
    std::string turned(int notches) const;

  private:
    std::string line_;
    bool scanCodeNext_ = false;  // a key without character code: its scan code comes next
};

}  // namespace contraband
