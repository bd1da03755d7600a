/*
 * Looks up what a picture says, and the words on its text rows, in a text file of "name:
 * description" lines. pictureWords reads the file once per call and searches the text for the
 * picture and then for each row. A file that fails gives only a reason, while a name without a
 * line gives empty words and no problem.
 */
#include "presentation/picture_descriptions.h"

#include "platform/file_read.h"
#include "presentation/display.h"

namespace contraband {
namespace {

// A few dozen short lines; anything larger is not the game's file.
constexpr FileKind kDescriptionsFile{"descriptions file", 64 * 1024};

}  // namespace

std::string findDescription(std::string_view text, std::string_view name) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The colon must follow the name at once, so "miami" does not match "miami row 3: words".
        // The size test keeps that index inside the line.
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            line.remove_prefix(name.size() + 1);
            const auto first = line.find_first_not_of(' ');
            // A name with nothing after its colon reads the same as a name that is absent.
            return first == std::string_view::npos ? std::string()
                                                   : std::string(line.substr(first));
        }
    }
    return {};
}

std::string rowLabelName(std::string_view picture, int row) {
    return std::string(picture) + " row " + std::to_string(row);
}

PictureWords pictureWords(const std::string& file, std::string_view name) {
    const FileRead read = readWholeFile(file, kDescriptionsFile);
    if (!read.bytes) return {{}, {}, read.reason};
    // Every line of the file describes: one that holds none at all is damaged.
    if (read.bytes->find(':') == std::string::npos) return {{}, {}, "it holds no descriptions"};
    PictureWords words{findDescription(*read.bytes, name), {}, {}};
    // Only rows that have words get an entry, so a lookup that finds nothing means there is no
    // label.
    for (int row = 1; row <= kTextRows; ++row)
        if (std::string label = findDescription(*read.bytes, rowLabelName(name, row));
            !label.empty())
            words.rowLabels.emplace(row, std::move(label));
    return words;
}

}  // namespace contraband
