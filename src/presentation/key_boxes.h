#pragma once
// The key boxes drawn in the pictures, as the data generator writes them beside
// the pictures: one line for each box, "PICTURE KEY X1 Y1 X2 Y2", in the
// picture's 320x200 pixels, corners included.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_folder.h"
#include "platform/key_wait.h"

namespace contraband {

using KeyBoxTable = std::map<std::string, std::vector<KeyBox>, std::less<>>;

std::string keyBoxLine(std::string_view picture, const KeyBox& box);
// Lines that are not a box inside the picture are left out: a damaged file
// costs its boxes, never the game.
KeyBoxTable parseKeyBoxes(std::string_view text);

}  // namespace contraband
