#include "app/settings_file.h"

#include <array>

#include "app/whole_number.h"
#include "platform/file_read.h"
#include "platform/game_folder.h"

namespace contraband {
namespace {

// A few lines a person writes; a file of more is not one the game wrote.
constexpr FileKind kSettingsFile{"settings file", std::size_t(64) << 10};

constexpr std::string_view kHeading =
    "# Contraband's settings, kept by the game. Delete this file for the defaults.\n";

std::optional<bool> parseYesNo(std::string_view value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// One setting of the file: how its value is read into the settings and written
// from them, and what it takes, for the warning.
struct Setting {
    std::string_view name;
    std::string_view takes;
    bool (*read)(std::string_view value, PlayerSettings& settings);
    std::string (*write)(const PlayerSettings& settings);
};

// Puts a value that was read into its setting, and says whether one was.
template <typename Field, typename Value>
bool store(const std::optional<Value>& value, Field& field) {
    if (value) field = *value;
    return value.has_value();
}

constexpr std::array kSettings{
    Setting{"fullscreen", "yes or no",
            [](std::string_view value, PlayerSettings& s) {
                return store(parseYesNo(value), s.fullscreen);
            },
            [](const PlayerSettings& s) { return yesNo(s.fullscreen); }},
    Setting{"window-scale", "a whole number from 1 to 10",
            [](std::string_view value, PlayerSettings& s) {
                return store(parseWhole(value, 1, kLargestWindowScale), s.windowScale);
            },
            [](const PlayerSettings& s) { return std::to_string(s.windowScale); }},
    Setting{"volume", "a whole number from 0 to 100",
            [](std::string_view value, PlayerSettings& s) {
                return store(parseWhole(value, 0, kLoudestVolume), s.volume);
            },
            [](const PlayerSettings& s) { return std::to_string(s.volume); }},
    Setting{
        "mute", "yes or no",
        [](std::string_view value, PlayerSettings& s) { return store(parseYesNo(value), s.mute); },
        [](const PlayerSettings& s) { return yesNo(s.mute); }},
    Setting{"scaling", "sharp, integer or nearest",
            [](std::string_view value, PlayerSettings& s) {
                return store(scalingNamed(value), s.scaling);
            },
            [](const PlayerSettings& s) { return std::string(scalingName(s.scaling)); }},
    Setting{"speech", "yes or no",
            [](std::string_view value, PlayerSettings& s) {
                return store(parseYesNo(value), s.speech);
            },
            [](const PlayerSettings& s) { return yesNo(s.speech); }},
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A line of the file, split at its first "=".
struct Line {
    std::string_view name;  // empty for a blank line or a comment
    std::string_view value;
    bool malformed = false;  // neither a setting's shape nor blank nor a comment
};

Line splitLine(std::string_view text) {
    const std::string_view line = trimmed(text);
    if (line.empty() || line.front() == '#') return {};
    // A "#" after a setting starts the player's comment, as it starts a line of one.
    const std::string_view setting = line.substr(0, line.find('#'));
    const auto equals = setting.find('=');
    if (equals == std::string_view::npos) return {{}, {}, true};
    return {trimmed(setting.substr(0, equals)), trimmed(setting.substr(equals + 1))};
}

const Setting* settingNamed(std::string_view name) {
    for (const Setting& setting : kSettings)
        if (setting.name == name) return &setting;
    return nullptr;
}

// The setting a line of the file sets, when the game understands it: a known
// name with a value it can take.
const Setting* understoodSetting(const Line& line) {
    const Setting* setting = line.malformed ? nullptr : settingNamed(line.name);
    PlayerSettings ignored;
    return setting && setting->read(line.value, ignored) ? setting : nullptr;
}

// Calls `each` with every line of the text (without its line end) and its number.
template <typename Each>
void forEachLine(std::string_view text, Each&& each) {
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        each(text.substr(0, end), number);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

}  // namespace

SettingsRead parseSettings(std::string_view text, const std::string& name) {
    SettingsRead read;
    std::string ignored;
    forEachLine(text, [&](std::string_view textLine, int number) {
        const Line line = splitLine(textLine);
        if (line.name.empty() && !line.malformed) return;
        const Setting* setting = line.malformed ? nullptr : settingNamed(line.name);
        if (setting && setting->read(line.value, read.settings)) return;
        ignored += (ignored.empty() ? "line " : ", line ") + std::to_string(number) + " (" +
                   (setting ? std::string(setting->name) + " takes " + std::string(setting->takes)
                            : std::string("not a setting the game knows")) +
                   ")";
    });
    if (!ignored.empty()) read.warning = name + ": ignored " + ignored + "; the other lines apply";
    return read;
}

SettingsRead readSettingsFile(const std::string& path) {
    const FileRead read = readWholeFile(path, kSettingsFile);
    if (read.missing()) return {};
    if (!read.bytes) return {{}, path + ": " + read.reason + "; the defaults apply"};
    return parseSettings(*read.bytes, path);
}

std::string changeSettingsText(std::string_view text, const PlayerSettings& before,
                               const PlayerSettings& after) {
    std::string changed = text.empty() ? std::string(kHeading) : std::string();
    std::array<bool, kSettings.size()> written{};
    const auto settingLine = [&after](const Setting& setting) {
        return std::string(setting.name) + " = " + setting.write(after);
    };
    const auto differs = [&](const Setting& setting) {
        return setting.write(before) != setting.write(after);
    };
    // Only the value of a line the game understands changes: the player's
    // spacing and comment stay, and a line it does not understand stays whole
    // (the setting's new line then comes at the end, where it counts).
    forEachLine(text, [&](std::string_view textLine, int) {
        const Line line = splitLine(textLine);
        const Setting* setting = understoodSetting(line);
        const bool lastLine = textLine.data() + textLine.size() == text.data() + text.size();
        if (setting && differs(*setting)) {
            written[std::size_t(setting - kSettings.data())] = true;
            const auto valueAt = std::size_t(line.value.data() - textLine.data());
            changed += textLine.substr(0, valueAt);
            changed += setting->write(after);
            changed += textLine.substr(valueAt + line.value.size());
        } else {
            changed += textLine;
        }
        if (!lastLine) changed += '\n';
    });
    if (!changed.empty() && !changed.ends_with('\n')) changed += '\n';
    for (std::size_t i = 0; i < kSettings.size(); ++i)
        if (!written[i] && differs(kSettings[i])) changed += settingLine(kSettings[i]) + "\n";
    return changed;
}

std::optional<std::string> keepSettingsChanges(const std::string& path,
                                               const PlayerSettings& before,
                                               const PlayerSettings& after, FileOps& ops) {
    if (before == after) return std::nullopt;
    // Read afresh: the player may have edited the file while the game ran.
    const FileRead read = readWholeFile(path, kSettingsFile);
    if (!read.bytes && !read.missing()) return "reading " + path + ": " + read.reason;
    const std::string scratch = path + kScratchEnding;
    return replaceFile(ops, scratch.c_str(), path.c_str(),
                       changeSettingsText(read.bytes.value_or(""), before, after));
}

}  // namespace contraband
