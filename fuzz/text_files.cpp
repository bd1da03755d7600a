// The small text files of the game folder holding anything at all: the
// player's settings (read, then changed in place: what the game writes must
// read back as what it meant, every other line as it was), the key boxes
// (what is kept writes back to lines that read the same) and the picture
// descriptions.

#include <cstdlib>

#include "app/settings_file.h"
#include "fuzz_support.h"
#include "presentation/display.h"
#include "presentation/key_boxes.h"
#include "presentation/picture_descriptions.h"

using namespace contraband;

namespace {

// Every setting other than it was, so that every line of one is rewritten.
PlayerSettings allChanged(PlayerSettings s) {
    s.fullscreen = !s.fullscreen;
    s.windowScale = s.windowScale % kLargestWindowScale + 1;
    s.volume = (s.volume + 1) % (kLoudestVolume + 1);
    s.mute = !s.mute;
    s.scaling = s.scaling == Scaling::Nearest ? Scaling::Sharp : Scaling::Nearest;
    s.speech = !s.speech;
    return s;
}

// One setting other than it was, so that the lines of the others must stay.
PlayerSettings oneChanged(PlayerSettings s, std::size_t which) {
    const PlayerSettings all = allChanged(s);
    switch (which % 6) {
        case 0:
            s.fullscreen = all.fullscreen;
            break;
        case 1:
            s.windowScale = all.windowScale;
            break;
        case 2:
            s.volume = all.volume;
            break;
        case 3:
            s.mute = all.mute;
            break;
        case 4:
            s.scaling = all.scaling;
            break;
        default:
            s.speech = all.speech;
            break;
    }
    return s;
}

void checkSettings(std::string_view text, std::size_t which) {
    const PlayerSettings before = parseSettings(text, "s").settings;
    const std::string same = changeSettingsText(text, before, before);
    if (!text.empty() && same != text && same != std::string(text) + "\n") std::abort();
    for (const PlayerSettings& after : {allChanged(before), oneChanged(before, which)})
        if (parseSettings(changeSettingsText(text, before, after), "s").settings != after)
            std::abort();

    // The same through the file, as the window keeps a change; a larger file is
    // refused whole.
    if (text.size() > (std::size_t(64) << 10)) return;
    fuzz::writeFile(kSettingsFileName, text);
    const SettingsRead read = readSettingsFile(kSettingsFileName);
    if (read.settings != before) std::abort();
    fuzz::QuickFileOps ops;
    const PlayerSettings after = oneChanged(before, which);
    if (keepSettingsChanges(kSettingsFileName, before, after, ops)) std::abort();
    if (readSettingsFile(kSettingsFileName).settings != after) std::abort();
}

void checkKeyBoxes(std::string_view text) {
    const KeyBoxTable table = parseKeyBoxes(text);
    std::string lines;
    for (const auto& [picture, boxes] : table)
        for (const KeyBox& box : boxes) lines += keyBoxLine(picture, box);
    if (parseKeyBoxes(lines) != table) std::abort();
}

void checkDescriptions(std::string_view text) {
    fuzz::writeFile(kDescriptionsFileName, text);
    for (const char* name : {"miami", "travel", ""}) {
        const PictureWords words = pictureWords(kDescriptionsFileName, name);
        if (words.description.find('\n') != std::string::npos) std::abort();
        for (const auto& [row, label] : words.rowLabels)
            if (row < 1 || row > kTextRows || label.empty() ||
                label.find('\n') != std::string::npos)
                std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder(false);
    const std::string_view text = fuzz::textOf(data, size);
    checkSettings(text, size);
    checkKeyBoxes(text);
    checkDescriptions(text);
    return 0;
}
