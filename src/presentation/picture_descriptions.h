#pragma once
// What each picture and panel says to a player who cannot see it, as the data
// generator writes it beside the pictures: one line "name: description", and
// for the words a picture draws on a text row the game prints into, one line
// "name row N: words", so that the two are said together ("Pot, 8 dollars.").

#include <map>
#include <string>
#include <string_view>

#include "platform/game_folder.h"

namespace contraband {

struct PictureWords {
    std::string description;
    std::map<int, std::string> rowLabels;  // by text row, 1 to 25
    std::string problem;  // why the file gives no words at all: missing, unreadable, empty
};

// The words of the picture or panel `name` ("miami", "travel"), from the
// descriptions file at `file` (the game folder's). A file that cannot serve costs the
// words, never the game: speech is no reason to stop one.
PictureWords pictureWords(const std::string& file, std::string_view name);

// The description in a file's text: the line "name: description".
std::string findDescription(std::string_view text, std::string_view name);
// What names the words on a row: "drugs row 9".
std::string rowLabelName(std::string_view picture, int row);

}  // namespace contraband
