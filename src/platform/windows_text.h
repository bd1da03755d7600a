#pragma once
// What the Windows versions of the platform's files share: paths in UTF-16
// from the game's UTF-8, and the system's errors told as the C library's, so
// that a player reads the same reasons on every system.

#include <string>
#include <string_view>

namespace contraband {

std::wstring wideOf(std::string_view text);
std::string textOfWide(std::wstring_view text);

// The C library's errno for a Windows error code (ENOENT for a missing file,
// EEXIST for a name taken, ...), EIO for one it has no word for.
int errnoOfWindowsError(unsigned long error);
// Sets errno from GetLastError() and gives it.
int takeWindowsError();

}  // namespace contraband
