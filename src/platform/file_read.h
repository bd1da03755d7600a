#pragma once
// Reading a whole file the game needs: a key script, a recording, the settings,
// the dealer file, a picture. One way for all of them, so that no file can make
// the game wait for ever or take all the memory: the file is opened without
// waiting (a pipe with no writer, a device), must be an ordinary file, and must
// hold no more than its kind may, which is checked before a byte is read.

#include <cstddef>
#include <optional>
#include <string>

namespace contraband {

// A kind of file the game reads, and the most it may hold.
struct FileKind {
    const char* name;  // "key script", "recording", ...: in the reason a file is refused
    std::size_t mostBytes;
};

struct FileRead {
    std::optional<std::string> bytes;  // the whole file, when it could be read
    int error = 0;                     // the system's reason (ENOENT: there is no such file), or 0
    std::string reason;  // why it could not: the system's words, or "it is a folder", ...

    bool missing() const;
};

// The file's bytes, or the reason it cannot be read, in words a player reads
// after the file's name.
FileRead readWholeFile(const std::string& path, const FileKind& kind);

// "16 MiB", "64 KiB", "100 bytes".
std::string describeBytes(std::size_t bytes);

}  // namespace contraband
