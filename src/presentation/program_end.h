#pragma once
// Thrown to end the program from deep inside a screen; caught once in main.

#include <string>

namespace contraband {

struct ProgramEnd {
    enum class Kind { Quit, Error, KeysExhausted, WindowClosed };
    Kind kind = Kind::Quit;
    int status = 0;
    std::string error;  // the error text when kind is Error
};

}  // namespace contraband
