// Every wait declares the keys it takes: a scripted run stopped at each kind of
// wait shows them in its dump, labelled as the screen shows them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_scripts.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

// "key label|key label|..." with Enter as "\r" and Backspace as "\b".
std::string keysOf(const Json& keys) {
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i)
        out += (i ? "|" : "") + keys[i]["key"].string() + " " + keys[i]["label"].string();
    return out;
}

TEST(DeclaredKeys, EachWaitOfTheGameDeclaresItsKeysInTheDump) {
    GameFolder folder;
    const std::string menu = "s Start a game|a About|b Best dealer|q Quit";
    const std::string city = "t Travel|h Help|i Inventory|q Quit|d Drugs|c Cigs|o Others|b Beer";
    const std::string typed = "\r Enter|\b Backspace";
    const std::string any = "\r Continue";
    struct Case {
        std::string keys;
        std::string wait;
        std::string declared;
    };
    const std::vector<Case> cases = {
        {"", "any-key", any},
        {kPastTheTitle, "keys", menu},
        {kPastTheTitle + "a", "any-key", any},
        {kPastTheTitle + "sSMI", "typed-text", typed},
        {kPastTheTitle + "ssmith\\r", "keys", "y Yes|n No"},
        {kFirstGame, "keys", city},
        {kFirstGame + "x", "keys", city},  // a key the city passes over waits again
        {kFirstGame + "t", "keys", "a Miami|b Tokyo|c New York|d Montreal"},
        {kFirstGame + "h", "any-key", any},
        {kFirstGame + "q", "keys", "y Yes|n No"},
        {kFirstGame + "i", "any-key", any},
        {kFirstGame + "d", "keys", "b Buy|s Sell|q Leave"},
        {kFirstGame + "db", "keys", "p Pot|m Mescaline|a Acids|h Hash|c PCP"},
        {kFirstGame + "cs", "keys", "e Extra \"M\"|d Delauriers|f Flyers|m Margoros|c Canals"},
        {kFirstGame + "bb", "keys", "b Back Slash|m Motton|l L'Ostie|w Wild Thing"},
        {kFirstGame + "ob", "keys", "v Vodka|g Guns|a Ammo|f False Bills"},
        {kFirstGame + "dbp", "typed-number", typed},
        {kFirstGame + "dbp1e9\\r", "any-key", any},  // not enough money
        {kFirstGame + "qy", "keys", menu},
        {kFirstGame + "qyq", "any-key", any},  // the closing picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        const RunResult run = runScript(folder, c.keys);
        ASSERT_EQ(run.exit(), "keys-exhausted");
        EXPECT_EQ(run.dump["wait"].string(), c.wait);
        EXPECT_EQ(keysOf(run.dump["keys"]), c.declared);
    }
}

}  // namespace
}  // namespace contraband::test
