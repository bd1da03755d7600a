#pragma once
// A whole game run in-process on scripted keys: its screens are called
// directly, and what they show is read back as text.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "support/screen_text.h"

namespace contraband::test {

class GameRig {
  public:
    // A game in the 320x200 mode, as every screen of a game finds it, with the
    // clock at `clock` seconds past midnight and the game's own generator.
    explicit GameRig(std::string_view keys, double clock = 36000.0);
    // The same, drawing from `random`, which must outlive the rig.
    GameRig(std::string_view keys, double clock, RandomSource& random);
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    // Runs `step` through the game's front door and tells how the game ended.
    template <typename Step>
    Ending play(Step&& step) {
        return session_.play([&](Game&) { step(); });
    }

    // Runs `step` until it is done or waits for a key after the script is used
    // up; any other end of the program fails the test. A step with an answer
    // gives it, or nothing when it was left waiting; a step without one gives
    // true when it was left waiting.
    template <typename Step>
    auto runUntilKeysRunOut(Step&& step) {
        using Answer = std::invoke_result_t<Step&>;
        if constexpr (std::is_void_v<Answer>) {
            const std::optional<bool> done = runUntilKeysRunOut([&] {
                step();
                return true;
            });
            return !done.has_value();
        } else {
            std::optional<Answer> answer;
            const Ending end = play([&] { answer.emplace(step()); });
            if (end.kind != Ending::Kind::Quit && end.kind != Ending::Kind::KeysExhausted)
                throw std::runtime_error("the game ended with an error: " + end.error);
            return answer;
        }
    }

    // Row r (1-based) of the 40-column text grid, as the player sees it.
    std::string row(int r) const;
    bool silent() const { return platform.tones().empty(); }
    bool blackedOut() const;   // every colour-table entry black
    bool screenEmpty() const;  // every pixel colour 0

    HeadlessPlatform platform;

  private:
    GameSession session_;

  public:
    Game& g;
};

// A picture or colour-table file: the 7-byte header, whose length field says
// `lengthField`, then `data`.
std::string imageFile(std::string_view data, std::size_t lengthField);
std::string imageFile(std::string_view data);

}  // namespace contraband::test
