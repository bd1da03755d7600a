#pragma once
// What the game needs of the system it runs on, beyond the files of
// file_read.h, file_replace.h, file_lock.h and own_folder.h: one file per
// system (system_posix.cpp, system_windows.cpp) holds it all, and nothing above
// this folder knows which system it runs on.
//
// Paths inside the game are text in UTF-8 on every system: a Windows version
// turns them into the system's UTF-16 at the system call, so that a folder
// named in any letters works.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contraband {

// Lets the program's messages reach the console it was started from, where a
// system gives a windowed program none of its own (Windows); else nothing.
void connectToConsole();

// The program's arguments after its name, in UTF-8.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// A path from UTF-8 text, and back.
std::filesystem::path pathOfText(std::string_view text);
std::string textOfPath(const std::filesystem::path& path);

// What stands at a path, its last part not followed if it is a link.
enum class EntryKind { Nothing, File, Folder, Link, Other };
EntryKind entryAt(const std::filesystem::path& path);

// Whether `a` and `b` are one folder on the disk, however each is named (a
// relative path, one through a link, other letter case where the system
// ignores it): the same device and file number on POSIX systems, the same
// volume and file index on Windows. False when either is no folder.
bool sameFolderOnDisk(const std::filesystem::path& a, const std::filesystem::path& b);

// A process, as the system numbers it.
using ProcessId = unsigned long;
ProcessId currentProcessId();
// Whether `folder` is a folder (never a link) that this user may remove as
// their own, left by the process `process`, which has ended.
bool abandonedFolder(const std::filesystem::path& folder, ProcessId process);

// The folder the program itself was started from.
std::optional<std::filesystem::path> programFolder();

// Where a player's game is kept when no folder is named: on Windows a folder
// of the user's roaming application data ("Contraband"); elsewhere nothing, and
// the game plays in the folder it was started in.
std::optional<std::filesystem::path> usersGameFolder();

// The calendar time of `when` where the player is.
std::tm localCalendar(std::time_t when);

// Whether the standard output is a terminal a person reads.
bool outputIsTerminal();

}  // namespace contraband
