// Writes the golden games' recordings: each game's keys, and the clock readings
// that give it its draws (tests/support/readings.h), so that a game passes the
// same raids, prices and rank codes on any machine. Run by
// `scripts/golden recordings`, only when a game has to play differently.
//   golden_recordings FOLDER   writes FOLDER/GAME/game.rec for every game

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "replay/recording.h"
#include "support/dealers.h"
#include "support/readings.h"

namespace contraband::golden {
namespace {

using test::kNoRaid;
using test::Readings;

struct Game {
    std::string name;
    std::string about;                      // a comment at the top of the recording
    std::optional<std::string> dealerFile;  // as the game finds it
    std::string keys;                       // a key script: the command line's escapes
    std::vector<double> readings;
};

const std::string kTitle = "xx";

std::string login(const std::string& name) {
    return "s" + name + "\\r";
}
// In the market of `marketKey`, buys or sells (`deal` "b" or "s") a quantity of
// the item with `itemKey`, then goes back to the city.
std::string trade(char marketKey, char deal, char itemKey, const std::string& quantity) {
    return std::string{marketKey, deal, itemKey} + quantity + "\\rq";
}
std::string travel(char cityKey) {
    return std::string{'t', cityKey};
}

// A new dealer plays a whole game of the lowest rank: twenty journeys, the one
// past the limit ends the game, he is promoted and saved; he logs in again as
// an Expert, abandons that game on the quit panel, and the best dealer is he.
Game promotion() {
    // Pot bought cheap in Miami and sold dear in Miami later on.
    const auto potAtMost = [](float most) {
        return [most](const test::PriceList& prices) { return prices[0] <= most; };
    };
    const auto potAtLeast = [](float least) {
        return [least](const test::PriceList& prices) { return prices[0] >= least; };
    };
    std::string keys = kTitle + login("ALICE") + "y" + trade('d', 'b', 'p', "10");
    Readings readings;
    readings.rankCode().prices(potAtMost(8));
    for (int i = 0; i < 20; ++i) {
        keys += travel(i % 2 == 0 ? 'b' : 'a');
        if (i == 9) {
            keys += trade('d', 's', 'p', "10");
            readings.prices(potAtLeast(22)).raid(kNoRaid);
        } else {
            readings.journey();
        }
    }
    keys += travel('b') + "x";  // the limit passed; a key before the save
    readings.rankCode();
    keys += login("ALICE") + "x" + "hxiqqnqy" + "bx";
    readings.prices();
    return {"promotion",
            "A new dealer's whole game to the move limit and his promotion; he comes back "
            "an Expert, opens the help, the inventory and the quit panel, abandons the game; "
            "then the best dealer.",
            "", keys, readings.values()};
}

// Each of the five outcomes of a raid, in a game of a Respected dealer: half the
// stock, half the money, all the money with goods left, all the stock with money
// left, and everything, which ends on the ruined screen.
Game raids() {
    std::string keys = kTitle + login("BOB") + "x" + trade('d', 'b', 'p', "4");
    Readings readings;
    readings.prices();
    keys += travel('b') + "x";
    readings.journey(RaidOutcome::StockHalved);
    keys += travel('c') + "x";
    readings.journey(RaidOutcome::MoneyHalved);
    keys += travel('d') + "x";
    readings.journey(RaidOutcome::MoneyTaken);
    keys += trade('d', 's', 'p', "1");
    keys += travel('a') + "x";
    readings.journey(RaidOutcome::StockTaken);
    keys += travel('b') + "x" + "z\\r";  // the verdict, then the ruined screen's keys
    readings.journey(RaidOutcome::AllTaken);
    return {"raids", "Every outcome of a police raid, one journey each.",
            test::recordLine("BOB", 'c', 5000), keys, readings.values()};
}

// Ruin both ways: the city screen's test on a key after raids took the money
// and then the goods, and the raid's own test when the money goes with no goods.
Game ruin() {
    std::string keys = kTitle + login("CARL") + "x" + trade('o', 'b', 'v', "1");
    Readings readings;
    readings.prices();
    keys += travel('c') + "x";
    readings.journey(RaidOutcome::MoneyTaken);
    keys += travel('a') + "x";
    readings.journey(RaidOutcome::StockTaken);
    keys += "h" + std::string("ab\\r");  // ruined at the key; two keys dropped by the slide
    keys += login("CARL") + "x";
    readings.prices();
    keys += travel('d') + "x" + "\\r";
    readings.journey(RaidOutcome::MoneyTaken);
    return {"ruin",
            "Ruin found by the city screen after raids took all the money and then the "
            "stock, and by the raid itself when the money goes and nothing is held.",
            test::recordLine("CARL", 'a'), keys, readings.values()};
}

// A record of every kind the screen meets: ties, no money, debts, a lower-case
// name, a comma, a rank letter that has no title, filler bytes high and low.
std::string manyDealers() {
    std::string file;
    const struct {
        const char* name;
        char letter;
        int money;
    } records[] = {
        {"zed", 'd', 250000}, {"DORA", 'e', 250000}, {"EVE", 'z', 1000},   {"O,BRIEN", 'b', 0},
        {"FRED", 'a', -300},  {"", 'c', 12},         {"GUS", 'b', 249999}, {"HAL", 'a', 100},
        {"JO", 'c', 77},      {"LEN", 'a', 1},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& r : records) {
            // The richest records come last, below twenty poorer ones.
            const int money = round < 2 ? r.money / 1000 : r.money;
            std::string code;
            for (int i = 0; i <= kRankFillerCount; ++i)
                code += char(35 + (unsigned(i * 37 + round * 11) + unsigned(r.money)) % 220);
            code[kRankLetterPosition - 1] = r.letter;
            file += formatDealerRecord(r.name, code, money) + "\r\n";
        }
    return file;
}

Game bestDealer() {
    return {"best-dealer",
            "The best-dealer screen over a file of many dealers; the file stays as it was.",
            manyDealers(),
            kTitle + "bx",
            {}};
}

// The main menu's wrong keys, the about picture, and the way out through the
// closing picture to the closing text screen.
Game aboutAndQuit() {
    return {"about-quit",
            "Wrong keys on the main menu, the about picture, and leaving the game.",
            "",
            kTitle + "zS\\r" + "ax" + "qx",
            {}};
}

std::string recordingOf(const Game& game) {
    const auto keys = parseKeyScript(game.keys);
    if (!keys) throw std::invalid_argument("malformed key script of " + game.name);
    std::string text = recordingPreamble(game.dealerFile);
    text += "# " + game.about + "\n";
    // A key a second: replayed --paced, every screen is shown before its key.
    for (std::size_t i = 0; i < keys->size(); ++i)
        text += recordingKeyLine(double(i + 1), (*keys)[i]) + "\n";
    for (const double reading : game.readings) text += recordingTimeLine(0, reading) + "\n";
    return text;
}

}  // namespace
}  // namespace contraband::golden

int main(int argc, char** argv) {
    using namespace contraband::golden;
    if (argc != 2) {
        std::fprintf(stderr, "usage: golden_recordings FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const Game& game : {promotion(), raids(), ruin(), bestDealer(), aboutAndQuit()}) {
        std::filesystem::create_directories(folder / game.name);
        std::ofstream out(folder / game.name / "game.rec", std::ios::binary | std::ios::trunc);
        out << recordingOf(game);
        if (!out.flush()) {
            std::fprintf(stderr, "golden_recordings: cannot write %s\n", game.name.c_str());
            return 1;
        }
    }
    return 0;
}
