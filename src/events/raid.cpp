// One arrival in eight meets the police, who take goods or money in one of five ways.
#include "events/raid.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "events/event_screens.h"
#include "presentation/spoken_words.h"

namespace contraband {
namespace {

// In the order of RaidOutcome, whose values start at 1: a draw of 4 takes index 3, the halved
// stocks.
constexpr std::array<std::string_view, kRaidOutcomes> kRaidMessages{
    "They took All your Stock",      "They Took All You have",       "They took all your money",
    "They took Half of your stocks", "They Took Half of your money",
};

constexpr std::string_view kHonestLine = " The authorities are Honest, so ";
constexpr std::string_view kDishonestLine = " The authorities are dishonest ";

// The money a raid leaves: known before the verdict's key, so that it can be said with it.
std::int32_t moneyAfterRaid(RaidOutcome raidOutcome, std::int32_t money) {
    switch (raidOutcome) {
        case RaidOutcome::MoneyTaken:
            return 0;
        case RaidOutcome::MoneyHalved:
            // Rounded down: 101 leaves 50, and 1 leaves 0, which can ruin the dealer.
            return std::int32_t(std::floor(money / 2.0));
        // AllTaken also gives the amount back unchanged; no sum is spoken for it, and the ruined
        // screen follows.
        case RaidOutcome::StockTaken:
        case RaidOutcome::AllTaken:
        case RaidOutcome::StockHalved:
            break;
    }
    return money;
}

// Changes the state as the verdict said, and gives the screen that must follow, or nothing when
// the arrival goes on to the city.
std::optional<Next> applyRaidOutcome(Game& g, RaidOutcome raidOutcome) {
    GameState& s = g.state;
    s.money = moneyAfterRaid(raidOutcome, s.money);
    switch (raidOutcome) {
        case RaidOutcome::StockTaken:
            // Returns without a ruin check; a dealer who has no money either is caught by the city
            // screen's own check after the next key.
            clearHoldings(s);
            return std::nullopt;
        case RaidOutcome::AllTaken:
            return Next{Screen::RuinedScreen};
        case RaidOutcome::StockHalved:
            halveHoldings(s);
            break;
        case RaidOutcome::MoneyTaken:
        case RaidOutcome::MoneyHalved:
            break;
    }
    // Checked after the change, since halving can take the last of something: with no money, a
    // single holding of 1 becomes 0 and the dealer is ruined.
    return ruinCheck(g);
}

}  // namespace

std::optional<Next> raidEvent(Game& g) {
    g.random.reseedRandom();
    const int raidRoll = g.random.drawWhole(8, 1);
    // Seven arrivals in eight leave here, with the screen and the game state untouched.
    if (raidRoll != 1) return std::nullopt;

    g.console.text.clearScreen();
    g.console.tones.playTune("c2");
    g.console.tones.pause(9000);
    g.state.pictureName = "fuck";
    g.pictures.showPaletteThenPicture();

    const int draw = g.random.drawWhole(kRaidOutcomes, 1);
    const auto raidOutcome = RaidOutcome(draw);
    // Shown before the outcome is applied, because the verdict works out the remaining money from
    // the state itself. The other way round, 100 halved would be spoken as 25.
    showRaidVerdict(g, raidOutcome, kRaidMessages[std::size_t(draw - 1)]);
    g.pictures.blackoutPalette();
    return applyRaidOutcome(g, raidOutcome);
}

void showRaidVerdict(Game& g, RaidOutcome raidOutcome, std::string_view raidMessage) {
    g.console.text.setColor(15);
    const std::string_view authoritiesLine =
        raidOutcome == RaidOutcome::AllTaken ? kHonestLine : kDishonestLine;
    // Opened to 25 for the lines at 17 and 18, and set back to the dialog window once the key is
    // pressed.
    g.console.text.setTextWindow(1, 25);
    g.console.text.printCentered(authoritiesLine, 17);
    g.console.text.printCentered(raidMessage, 18);
    // Said before the key that goes on: the ruined screen, when it follows, says the rest.
    if (raidOutcome != RaidOutcome::AllTaken)
        g.console.narrator.say("You have " + dollars(moneyAfterRaid(raidOutcome, g.state.money)) +
                               " left.");
    g.console.keyboard.waitKey();
    g.console.text.setTextWindow(kDialogWindow);
}

void clearHoldings(GameState& state) {
    state.holdings.fill(0);
}

void halveHoldings(GameState& state) {
    // Flooring keeps the float holdings whole: 7 becomes 3, not 3.5.
    for (float& h : state.holdings) h = std::floor(h / 2);
}

}  // namespace contraband
