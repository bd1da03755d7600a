#pragma once
// How a game ends, and the exception the console throws to end it from deep
// inside a screen. Only the game's front door (flow/game_session.h) catches it.

#include <string>

namespace contraband {

struct Ending {
    // Quit: the game ran to its end (or the part of it that was played returned).
    enum class Kind { Quit, Error, KeysExhausted, WindowClosed };
    Kind kind = Kind::Quit;
    int status = 0;
    std::string error;  // the error text when kind is Error
};

struct ProgramEnd {
    Ending ending;
};

}  // namespace contraband
