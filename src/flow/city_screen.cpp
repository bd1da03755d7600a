#include <array>
#include <string_view>

#include "events/event_screens.h"
#include "flow/screens.h"
#include "game/hand_over.h"

namespace contraband {
namespace {

struct MarketKey {
    std::string_view key;
    Market market;
};

constexpr std::array<MarketKey, 4> kMarketKeys{{
    {"d", Market::Drugs},
    {"c", Market::Cigs},
    {"o", Market::Others},
    {"b", Market::Beer},
}};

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
    for (const MarketKey& m : kMarketKeys) {
        if (key == m.key) return handOver(g, {Screen::MarketScreen, m.market});
    }
    return std::nullopt;
}

}  // namespace

Next cityScreen(Game& g) {
    g.state.pictureName = g.state.cityPicture;
    g.pictures.showPictureWithPalette();
    for (;;) {
        g.state.key = g.console.readKey();
        if (auto ruined = ruinCheck(g)) return *ruined;
        if (auto next = actOnKey(g)) return *next;
    }
}

}  // namespace contraband
