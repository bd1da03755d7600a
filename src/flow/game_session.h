#pragma once
// The one front door of a game. Every way in (the program, the web page, the
// tests, the benchmarks, the fuzz targets) plays through a session: it owns the
// game's generator and everything the game keeps, and it alone learns how a
// game ended.

#include <functional>
#include <memory>

#include "flow/screens.h"
#include "game/game.h"
#include "game/random.h"
#include "platform/platform.h"
#include "presentation/program_end.h"

namespace contraband {

// The platform must outlive its session.
class GameSession {
  public:
    // A game drawing from its own generator, seeded from the platform's clock.
    explicit GameSession(Platform& platform);
    // A game drawing from `random`, which must outlive the session.
    GameSession(Platform& platform, RandomSource& random);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The game as the last play left it.
    Game& game() const { return *game_; }

    // Plays `part` of the game, by default all of it from the title to the
    // closing screen, and tells how it ended.
    Ending play(const std::function<void(Game&)>& part = runGame);

  private:
    std::unique_ptr<RandomSource> ownRandom_;  // when the caller brings none
    std::unique_ptr<Game> game_;               // the display is large: kept off the stack
};

}  // namespace contraband
