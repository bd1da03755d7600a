#pragma once
// Key scripts (the command line's escapes) that bring a run to a known place.

#include <string>

namespace contraband::test {

// The title's two key waits: the main menu is next.
inline const std::string kPastTheTitle = "xx";
// Title, main menu "s", a new dealer SMITH: the first game starts in Miami with 100 dollars.
inline const std::string kFirstGame = kPastTheTitle + "ssmith\\ry";
// From the main menu, SMITH again: the welcome line waits for a key, then the game starts.
inline const std::string kNextGame = "ssmith\\rx";

}  // namespace contraband::test
