#pragma once
// The screens of the dealer file, run on the game rig inside a game folder.

#include <string>
#include <string_view>

#include "support/dealers.h"
#include "support/game_rig.h"
#include "support/scenario.h"

namespace contraband::test {

// A game in a folder that holds the dealer file and the screens' pictures: a
// plain colour table for "tokyo", and a "hi" picture of colour 5 throughout,
// so that text over it reads apart from the picture.
struct RegistryGame : GameRig {
    explicit RegistryGame(std::string_view dealers, std::string_view keys = {}) : GameRig(keys) {
        folder.write("dealers.dat", dealers);
        folder.write("tokyo.plt", imageFile(std::string(768, char(40))));
        folder.write("hi.plt", imageFile(std::string(768, char(50))));
        folder.write("hi.000", imageFile(std::string(kScreenBytes, char(5))));
    }

    std::string dealers() const { return folder.read("dealers.dat"); }

    GameFolder folder;
    InGameFolder inFolder{folder};
};

}  // namespace contraband::test
