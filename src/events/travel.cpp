// The travel panel over the city screen and the arrival in another city.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "events/event_screens.h"
#include "game/city.h"
#include "presentation/panels.h"
#include "registry/end_of_game.h"
#include "trading/prices.h"

namespace contraband {
namespace {

// The travel panel's keys, in the order the panel tests them.
struct Destination {
    std::string_view key;
    int city;
};

constexpr std::array<Destination, 4> kDestinations{{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}};

// Each key labelled with its city's name, as the panel shows it.
constexpr auto kTravelKeys = [] {
    std::array<DeclaredKey, kDestinations.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = {kDestinations[i].key, kCities[std::size_t(kDestinations[i].city - 1)].name};
    return keys;
}();

}  // namespace

std::optional<Next> chooseDestination(Game& g) {
    using panel_places::kTravel;
    openPanel(g.display, g.panels.saveUnder, g.panels.panelBufferA, kTravel);
    g.console.narrator.describe("travel");
    // Its key, like any key but another city's, stays.
    if (const auto here = cityNameOf(g.state.city))
        g.console.narrator.say("You are in " + std::string(*here) + ".");
    const std::string destinationKey = g.console.keyboard.readKey(kTravelKeys);
    closePanel(g.display, g.panels.saveUnder, kTravel);

    const auto chosen = std::find_if(kDestinations.begin(), kDestinations.end(),
                                     [&](const Destination& d) { return d.key == destinationKey; });
    if (chosen == kDestinations.end() || g.state.city == float(chosen->city)) return std::nullopt;
    g.pictures.blackoutPalette();
    g.state.city = float(chosen->city);
    return travelTo(g);
}

Next travelTo(Game& g) {
    g.state.moves += 1;
    if (std::optional<Next> gameOver = endOfGame(g)) return *gameOver;
    g.console.text.setColor(15);
    if (const auto picture = cityPictureOf(g.state.city)) g.state.cityPicture = *picture;
    rollPrices(g);
    if (std::optional<Next> raided = raidEvent(g)) return *raided;
    return {Screen::CityScreen};
}

}  // namespace contraband
