/*
 * Writes key boxes as lines of text and reads them back into a table grouped by picture, keeping
 * the order of the lines. The picture name and the key must be free of blanks, because the reader
 * splits fields there.
 */
#include "presentation/key_boxes.h"

#include <sstream>

#include "presentation/display.h"

namespace contraband {

std::string keyBoxLine(std::string_view picture, const KeyBox& box) {
    std::ostringstream line;
    line << picture << ' ' << box.key << ' ' << box.x1 << ' ' << box.y1 << ' ' << box.x2 << ' '
         << box.y2 << '\n';
    return line.str();
}

KeyBoxTable parseKeyBoxes(std::string_view text) {
    KeyBoxTable table;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string picture;
        std::string key;
        KeyBox box{};
        std::string rest;
        // A seventh field also drops the line: reading rest has to fail.
        if (!(fields >> picture >> key >> box.x1 >> box.y1 >> box.x2 >> box.y2) || fields >> rest)
            continue;
        // Corners are included, so x2 may be 319 at most and y2 199, and a box one pixel wide
        // passes.
        const bool inside = box.x1 >= 0 && box.y1 >= 0 && box.x1 <= box.x2 && box.y1 <= box.y2 &&
                            box.x2 < kScreenWidth && box.y2 < kScreenHeight;
        if (key.size() != 1 || !inside) continue;
        box.key = key.front();
        table[picture].push_back(box);
    }
    return table;
}

}  // namespace contraband
