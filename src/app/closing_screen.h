#pragma once
// The closing text screen, copied to a terminal so that it stays in view after
// the program's window has gone and the shell's prompt follows below it.

#include <cstdio>

#include "presentation/display.h"

namespace contraband {

// Rows shown above the prompt, which follows at row 8.
inline constexpr int kClosingScreenRows = 7;

// Writes the first rows of the text screen from the top left of the terminal,
// characters in UTF-8 and attributes as ANSI colours, resetting the colours at
// the end of every row.
void writeClosingScreenToTerminal(const Display& display, std::FILE* out);

}  // namespace contraband
