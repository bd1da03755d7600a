#include "presentation/picture_descriptions.h"

#include "platform/file_read.h"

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
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            line.remove_prefix(name.size() + 1);
            const auto first = line.find_first_not_of(' ');
            return first == std::string_view::npos ? std::string()
                                                   : std::string(line.substr(first));
        }
    }
    return {};
}

std::string pictureDescription(const std::string& file, std::string_view name) {
    // A file that cannot be read costs the lines, never the game.
    return findDescription(readWholeFile(file, kDescriptionsFile).bytes.value_or(""), name);
}

}  // namespace contraband
