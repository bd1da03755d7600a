#pragma once
// The dealer file in the working folder: every dealer who ever saved, one
// record a line, newest first. Each operation opens, uses and closes it.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/file_replace.h"

namespace contraband {

inline constexpr const char* kDealerFileName = "dealers.dat";
inline constexpr const char* kScratchFileName = "temp.dat";

// The whole file as raw bytes; a file that cannot be read stops the program.
std::string loadDealerFile(Console& console);

// The new contents of the file: the record on top, every old byte below it
// untouched, and a line end after an old last line that had none.
std::string prependRecord(std::string_view record, std::string_view oldContents);

// Writes a new record for the dealer on top of the file, with a fresh code for
// the letter, and blacks out the colour table. When the file cannot be
// replaced, it stays as it was, the reason goes to stderr, and the screen says
// so until a key is pressed. Gives whether the dealer was saved.
bool rewriteDealerFile(Game& g, std::string_view name, std::string_view rankLetter,
                       std::int32_t money, FileOps& ops = systemFileOps());

}  // namespace contraband
