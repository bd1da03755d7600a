#pragma once
// The names the game keeps in its folder, in one place: each is a name inside
// the game folder, wherever that folder is, and nothing but the game writes
// them (a recording is never made over one).

#include <filesystem>
#include <string>
#include <string_view>

namespace contraband {

inline constexpr const char* kDealerFileName = "dealers.dat";
// The dealer file's scratch copy while a save puts the new file in place.
inline constexpr const char* kScratchFileName = "temp.dat";
// Every change to the dealer file is made by one copy of the game at a time,
// holding the lock on this file.
inline constexpr const char* kDealerLockName = "dealers.dat.lock";
inline constexpr const char* kSettingsFileName = "settings.txt";
inline constexpr const char* kKeyBoxFileName = "keyboxes.txt";
inline constexpr const char* kDescriptionsFileName = "descriptions.txt";
inline constexpr const char* kScreenshotFolder = "screenshots";
// A file kept through a scratch file beside it is written to its name and this ending first.
inline constexpr const char* kScratchEnding = ".new";
// The pictures and their colour tables end so; the text screen too.
inline constexpr const char* kPictureEnding = ".000";
inline constexpr const char* kColourTableEnding = ".plt";

// Whether `name`, a name in the game folder, is one of the game's own: one of
// the names above, a picture, a scratch file of one of them (the launcher's
// ".NAME.PID" included). Letters are compared without regard to case, as a
// folder of another system may.
bool isGameFileName(std::string_view name);

// Whether `path` names one of the game's own files in `gameFolder`, or
// anything in its screenshots folder. The folders are compared as the same
// folder on the disk, so that "./dealers.dat", "../game/dealers.dat" or a path
// through a link to the folder is known too.
bool isGameFile(const std::filesystem::path& path, const std::filesystem::path& gameFolder);

}  // namespace contraband
