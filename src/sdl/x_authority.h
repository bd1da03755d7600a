#pragma once
// The X libraries read the authority file to the end with no limit and no way
// out: a device in its place (/dev/zero) keeps them reading for ever, deaf to
// SIGTERM, and a pipe keeps them waiting. The file is looked at first.

#include <string>

namespace contraband {

// The authority file the X libraries would read: XAUTHORITY, or .Xauthority in
// HOME. Empty when it may be read (a small ordinary file, or one the X
// libraries will not find or may not open and do without); otherwise why not,
// naming the file, in words that end a sentence.
std::string unusableXAuthority();

}  // namespace contraband
