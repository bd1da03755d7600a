#pragma once
// What a scripted run leaves behind: the screen as a picture, its raw pixels and
// colour table, and a JSON account of the display, the tones and the game state.

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/tone.h"
#include "presentation/program_end.h"

namespace contraband {

struct RunRecord {
    Ending end;
    std::vector<Tone> tones;
    double virtualSeconds = 0;
    std::string status;               // the status line last given to the platform
    std::vector<std::string> spoken;  // every line said since the start
    std::string frameLog;             // every change of the frame on show, a line each
};

std::string dumpJson(const Game& g, const RunRecord& run);
// Writes PREFIX.png, PREFIX.pixels, PREFIX.palette, PREFIX.json and PREFIX.frames
// (the frame log); false if any failed.
// The picture shows the screen as the player last saw it, with a typed line's
// cursor cell inverted; the pixels hold the screen without it.
bool writeDump(const std::string& prefix, const Game& g, const RunRecord& run);

}  // namespace contraband
