/*
 * Runs the game on scripted keys and reads its display back for tests. The platform must exist
 * before the session, and the session before the game reference, since each is built from the one
 * before.
 */
#include "support/game_rig.h"

#include <algorithm>
#include <vector>

namespace contraband::test {
namespace {

std::vector<std::uint8_t> keyBytes(std::string_view keys) {
    return {keys.begin(), keys.end()};
}

}  // namespace

GameRig::GameRig(std::string_view keys, double clock)
    : platform(keyBytes(keys), clock), session_(platform), g(session_.game()) {
    g.console.text.setScreenMode(ScreenMode::Graphics320);
}

GameRig::GameRig(std::string_view keys, double clock, RandomSource& random)
    : platform(keyBytes(keys), clock), session_(platform, random), g(session_.game()) {
    g.console.text.setScreenMode(ScreenMode::Graphics320);
}

std::string GameRig::row(int r) const {
    return readTextRow(g.display.pixels, r);
}

bool GameRig::blackedOut() const {
    return std::ranges::all_of(g.display.colourTable,
                               [](const Rgb& entry) { return entry == Rgb{}; });
}

bool GameRig::screenEmpty() const {
    return std::ranges::all_of(g.display.pixels, [](std::uint8_t p) { return p == 0; });
}

// The length goes in low byte first: 64000 is 0xFA00, stored as 0x00 then 0xFA. Only its low 16
// bits are kept, and it is not checked against the data, so a test can write a header that
// disagrees.
std::string imageFile(std::string_view data, std::size_t lengthField) {
    std::string bytes = {
        char(0xFD), 0, char(0xA0), 0, 0, char(lengthField & 0xFF), char((lengthField >> 8) & 0xFF)};
    return bytes.append(data);
}

std::string imageFile(std::string_view data) {
    return imageFile(data, data.size());
}

}  // namespace contraband::test
