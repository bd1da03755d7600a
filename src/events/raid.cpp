// One arrival in eight meets the police, who take goods or money in one of five ways.
#include "events/raid.h"

#include <array>
#include <cmath>

#include "events/event_screens.h"

namespace contraband {
namespace {

constexpr std::array<std::string_view, kRaidOutcomes> kRaidMessages{
    "They took All your Stock",      "They Took All You have",       "They took all your money",
    "They took Half of your stocks", "They Took Half of your money",
};

constexpr std::string_view kHonestLine = " The authorities are Honest, so ";
constexpr std::string_view kDishonestLine = " The authorities are dishonest ";

std::optional<Next> applyRaidOutcome(Game& g, RaidOutcome raidOutcome) {
    GameState& s = g.state;
    switch (raidOutcome) {
        case RaidOutcome::StockTaken:
            clearHoldings(s);
            return std::nullopt;
        case RaidOutcome::AllTaken:
            return Next{Screen::RuinedScreen};
        case RaidOutcome::MoneyTaken:
            s.money = 0;
            break;
        case RaidOutcome::StockHalved:
            halveHoldings(s);
            break;
        case RaidOutcome::MoneyHalved:
            s.money = std::int32_t(std::floor(s.money / 2.0));
            break;
    }
    return ruinCheck(g);
}

}  // namespace

std::optional<Next> raidEvent(Game& g) {
    g.random.reseedRandom();
    const int raidRoll = g.random.drawWhole(8, 1);
    if (raidRoll != 1) return std::nullopt;

    g.console.text.clearScreen();
    g.console.tones.playTune("c2");
    g.console.tones.pause(9000);
    g.state.pictureName = "fuck";
    g.pictures.showPaletteThenPicture();

    const int draw = g.random.drawWhole(kRaidOutcomes, 1);
    const auto raidOutcome = RaidOutcome(draw);
    showRaidVerdict(g, raidOutcome, kRaidMessages[std::size_t(draw - 1)]);
    g.pictures.blackoutPalette();
    return applyRaidOutcome(g, raidOutcome);
}

void showRaidVerdict(Game& g, RaidOutcome raidOutcome, std::string_view raidMessage) {
    g.console.text.setColor(15);
    const std::string_view authoritiesLine =
        raidOutcome == RaidOutcome::AllTaken ? kHonestLine : kDishonestLine;
    g.console.text.setTextWindow(1, 25);
    g.console.text.printCentered(authoritiesLine, 17);
    g.console.text.printCentered(raidMessage, 18);
    g.console.keyboard.waitKey();
    g.console.text.setTextWindow(kDialogWindow);
}

void clearHoldings(GameState& state) {
    state.holdings.fill(0);
}

void halveHoldings(GameState& state) {
    for (float& h : state.holdings) h = std::floor(h / 2);
}

}  // namespace contraband
