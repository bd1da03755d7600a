#include "app/settings_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/whole_number.h"
#include "platform/file_read.h"

namespace contraband {
namespace {

// A few lines a person writes; a file of more is not one the game wrote.
constexpr FileKind kSettingsFile{"settings file", std::size_t(64) << 10};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<bool> parseYesNo(std::string_view value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

bool takeSetting(std::string_view name, std::string_view value, PlayerSettings& settings) {
    std::optional<bool> flag;
    std::optional<int> number;
    std::optional<Scaling> scaling;
    if (name == "fullscreen" && (flag = parseYesNo(value))) {
        settings.fullscreen = *flag;
    } else if (name == "mute" && (flag = parseYesNo(value))) {
        settings.mute = *flag;
    } else if (name == "window-scale" && (number = parseWhole(value, 1, kLargestWindowScale))) {
        settings.windowScale = *number;
    } else if (name == "volume" && (number = parseWhole(value, 0, kLoudestVolume))) {
        settings.volume = *number;
    } else if (name == "scaling" && (scaling = scalingNamed(value))) {
        settings.scaling = *scaling;
    } else {
        return false;
    }
    return true;
}

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

std::string formatSettings(const PlayerSettings& settings) {
    std::ostringstream out;
    out << "# Contraband's settings, kept by the game. Delete this file for the defaults.\n"
        << "fullscreen = " << yesNo(settings.fullscreen) << "\n"
        << "window-scale = " << settings.windowScale << "\n"
        << "volume = " << settings.volume << "\n"
        << "mute = " << yesNo(settings.mute) << "\n"
        << "scaling = " << scalingName(settings.scaling) << "\n";
    return out.str();
}

std::optional<PlayerSettings> parseSettings(std::string_view text) {
    PlayerSettings settings;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        if (!takeSetting(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)),
                         settings))
            return std::nullopt;
    }
    return settings;
}

SettingsRead readSettingsFile(const std::string& path) {
    const FileRead read = readWholeFile(path, kSettingsFile);
    if (read.missing()) return {};
    if (!read.bytes) return {{}, path + ": " + read.reason + "; the defaults apply"};
    if (const auto settings = parseSettings(*read.bytes)) return {*settings, {}};
    return {{}, path + " is damaged and was ignored; the defaults apply"};
}

bool writeSettingsFile(const std::string& path, const PlayerSettings& settings) {
    const std::string scratch = path + ".new";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << formatSettings(settings);
        if (!out.flush()) return false;
    }
    return std::rename(scratch.c_str(), path.c_str()) == 0;
}

}  // namespace contraband
