/*
 * Decides whether a name or a path belongs to the game, so that other output can keep off it. A
 * name is tested as it stands, then as the launcher's copy with its wrapping taken off. A path is
 * split into folder and name, and both must match, except that the name is free inside the
 * screenshots folder.
 */
#include "platform/game_folder.h"

#include <algorithm>
#include <array>

#include "platform/system.h"

namespace contraband {
namespace {

namespace fs = std::filesystem;

// The count must match the list: a spare entry would be an empty name, and match one.
constexpr std::array<std::string_view, 7> kOwnedNames{
    kDealerFileName, kScratchFileName,      kDealerLockName,   kSettingsFileName,
    kKeyBoxFileName, kDescriptionsFileName, kScreenshotFolder,
};

// Only A to Z change, whatever the locale; the bytes of other UTF-8 letters pass as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool endsWith(std::string_view name, std::string_view ending) {
    // Strictly longer, so a bare ".new" or ".000" does not count as having the ending.
    return name.size() > ending.size() &&
           sameLetters(name.substr(name.size() - ending.size()), ending);
}

bool ownedAsItStands(std::string_view name) {
    if (endsWith(name, kPictureEnding) || endsWith(name, kColourTableEnding)) return true;
    // "settings.txt.new" is looked up as "settings.txt".
    if (endsWith(name, kScratchEnding)) name.remove_suffix(std::string_view(kScratchEnding).size());
    return std::any_of(kOwnedNames.begin(), kOwnedNames.end(),
                       [name](std::string_view owned) { return sameLetters(name, owned); });
}

// The launcher copies a data file through ".NAME.PID": the NAME, or nothing.
std::string_view launcherScratchOf(std::string_view name) {
    const auto dot = name.rfind('.');
    if (name.size() < 4 || name.front() != '.' || dot == 0 || dot + 1 == name.size() ||
        name.find_first_not_of("0123456789", dot + 1) != std::string_view::npos)
        return {};
    // ".dealers.dat.123" has its last dot at 12, so the 11 letters from 1 give "dealers.dat".
    return name.substr(1, dot - 1);
}

}  // namespace

bool isGameFileName(std::string_view name) {
    const std::string_view scratchOf = launcherScratchOf(name);
    return ownedAsItStands(name) || (!scratchOf.empty() && ownedAsItStands(scratchOf));
}

bool isGameFile(const fs::path& path, const fs::path& gameFolder) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    if (error) return false;
    // A closing slash leaves the filename empty; the parent path drops the slash.
    if (!full.has_filename()) full = full.parent_path();  // "dealers.dat/"

    const fs::path folder = full.parent_path();
    const std::string name = textOfPath(full.filename());
    return (isGameFileName(name) && sameFolderOnDisk(folder, gameFolder)) ||
           sameFolderOnDisk(folder, gameFolder / kScreenshotFolder);
}

}  // namespace contraband
