#pragma once
// A game run in a folder of small patterned pictures, with a random source
// whose draws the test chooses.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "support/game_rig.h"
#include "support/scenario.h"
#include "support/scripted_random.h"

namespace contraband::test {

// The data byte i of every test picture: never 0, so a drawn pixel differs from a cleared one.
inline std::uint8_t patternByte(std::size_t i) {
    return std::uint8_t(1 + i % 251);
}

// Runs each test in a game folder whose pictures "ruined" and "fuck", with their
// colour tables, are patterned so that every drawn pixel can be told apart.
class EventFolder : public ::testing::Test {
  protected:
    void SetUp() override;

    GameFolder folder_;
    std::optional<InGameFolder> inFolder_;
};

// The draws are made before the game that holds on to them.
struct ScriptedDraws {
    ScriptedRandom random;
};

// A game on the rig, its clock at midnight and its draws the test's.
struct Session : ScriptedDraws, GameRig {
    Session(std::string_view keys, std::vector<double> draws)
        : ScriptedDraws{ScriptedRandom(std::move(draws))}, GameRig(keys, 0, random) {}
};

}  // namespace contraband::test
