#pragma once
// One line for each picture and panel, saying what it shows, for a player who
// cannot see it. The data generator writes them beside the pictures.

#include <string>
#include <string_view>

#include "platform/game_folder.h"

namespace contraband {

struct PictureDescription {
    std::string text;     // empty when there is none
    std::string problem;  // why the file gives none at all: missing, unreadable, empty
};

// The description of the picture or panel `name` ("miami", "travel"), from the
// descriptions file in the game folder. A file that cannot serve costs the
// descriptions, never the game: speech is no reason to stop one.
PictureDescription pictureDescription(std::string_view name);

// The description in a file's text: the line "name: description".
std::string findDescription(std::string_view text, std::string_view name);

}  // namespace contraband
