// The travel panel over the city screen and the arrival in another city.
#include <algorithm>
#include <array>
#include <string_view>

#include "events/event_screens.h"
#include "presentation/panels.h"
#include "registry/registry_screens.h"
#include "trading/trading_screens.h"

namespace contraband {
namespace {

struct Destination {
    std::string_view key;
    int city;
    std::string_view picture;
};

constexpr std::array<Destination, 4> kDestinations{{
    {"a", 1, "miami"},
    {"b", 2, "tokyo"},
    {"c", 3, "newyork"},
    {"d", 4, "montreal"},
}};

template <class Match>
const Destination* findDestination(Match match) {
    const auto found = std::find_if(kDestinations.begin(), kDestinations.end(), match);
    return found == kDestinations.end() ? nullptr : &*found;
}

}  // namespace

std::optional<Next> chooseDestination(Game& g) {
    using panel_places::kTravel;
    grabPanel(g.display, g.panels.saveUnder, kTravel.saved);
    drawPanel(g.display, g.panels.panelBufferA, kTravel.drawAt);
    const std::string destinationKey = g.console.readKey();
    drawPanel(g.display, g.panels.saveUnder, kTravel.drawAt);

    const Destination* chosen =
        findDestination([&](const Destination& d) { return d.key == destinationKey; });
    if (!chosen || g.state.city == chosen->city) return std::nullopt;
    g.pictures.blackoutPalette();
    g.state.city = chosen->city;
    return travelTo(g);
}

Next travelTo(Game& g) {
    g.state.moves += 1;
    if (std::optional<Next> gameOver = endOfGame(g)) return *gameOver;
    g.console.setColor(15);
    const Destination* arrival =
        findDestination([&](const Destination& d) { return g.state.city == d.city; });
    if (arrival) g.state.cityPicture = arrival->picture;
    rollPrices(g);
    if (std::optional<Next> raided = raidEvent(g)) return *raided;
    return {Screen::CityScreen};
}

}  // namespace contraband
