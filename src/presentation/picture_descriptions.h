#pragma once
// One line for each picture and panel, saying what it shows, for a player who
// cannot see it. The data generator writes them beside the pictures.

#include <string>
#include <string_view>

namespace contraband {

inline constexpr const char* kDescriptionsFileName = "descriptions.txt";

// The description of the picture or panel `name` ("miami", "travel"), from the
// descriptions file at `file` (the game folder's); empty when it has none or
// the file is missing: speech is no reason to stop a game.
std::string pictureDescription(const std::string& file, std::string_view name);

// The description in a file's text: the line "name: description".
std::string findDescription(std::string_view text, std::string_view name);

}  // namespace contraband
