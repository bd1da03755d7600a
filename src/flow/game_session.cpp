/*
 * Runs a part of the game and turns a ProgramEnd thrown inside it into the ending it carries; a
 * part that simply returns gives a default Ending.
 */
#include "flow/game_session.h"

namespace contraband {

// The generator is declared before the game, so it exists when the game takes its reference and is
// destroyed after it.
GameSession::GameSession(Platform& platform)
    : ownRandom_(std::make_unique<ClockSeededRandom>([&platform] { return platform.timeOfDay(); })),
      game_(std::make_unique<Game>(platform, *ownRandom_)) {}

GameSession::GameSession(Platform& platform, RandomSource& random)
    : game_(std::make_unique<Game>(platform, random)) {}

GameSession::~GameSession() = default;

Ending GameSession::play(const std::function<void(Game&)>& part) {
    try {
        part(*game_);
    } catch (const ProgramEnd& end) {
        return end.ending;
    }
    return {};
}

}  // namespace contraband
