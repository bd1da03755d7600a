#include <array>
#include <optional>
#include <string_view>

#include "events/event_screens.h"
#include "flow/game_status.h"
#include "flow/screens.h"
#include "game/hand_over.h"

namespace contraband {
namespace {

struct CityKey {
    std::string_view key;
    std::string_view label;
    std::optional<Market> market;  // the market the key opens, if any
};

// As the city's key plate shows them.
constexpr std::array<CityKey, 8> kCityKeys{{
    {"t", "Travel", {}},
    {"h", "Help", {}},
    {"i", "Inventory", {}},
    {"q", "Quit", {}},
    {"d", "Drugs", Market::Drugs},
    {"c", "Cigs", Market::Cigs},
    {"o", "Others", Market::Others},
    {"b", "Beer", Market::Beer},
}};
constexpr auto kCityDeclaredKeys = declaredKeysOf(kCityKeys);

// One chain of independent tests on `key`: a panel may leave a new answer in
// `key`, and the tests after it act on that answer.
std::optional<Next> actOnKey(Game& g) {
    const std::string& key = g.state.key;
    if (key == "t") {
        if (auto journey = chooseDestination(g)) return journey;
    }
    if (key == "h") showHelp(g);
    if (key == "i") return handOver(g, {Screen::InventoryScreen});
    if (key == "q") {
        if (auto quit = confirmQuit(g)) return quit;
    }
    for (const CityKey& m : kCityKeys) {
        if (m.market && key == m.key) return handOver(g, {Screen::MarketScreen, *m.market});
    }
    return std::nullopt;
}

}  // namespace

Next cityScreen(Game& g) {
    g.state.pictureName = g.state.cityPicture;
    g.pictures.showPictureWithPalette();
    g.console.narrator.say(spokenGameStatus(g.state));
    for (;;) {
        g.state.key = g.console.keyboard.readKey(kCityDeclaredKeys);
        if (auto ruined = ruinCheck(g)) return *ruined;
        if (auto next = actOnKey(g)) return *next;
    }
}

}  // namespace contraband
