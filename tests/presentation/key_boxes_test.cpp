// The key boxes of the pictures: read from the generator's file, carried by
// panels, offered to a wait only for the keys it takes, and hit by a press.

#include "presentation/key_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_fixture.h"
#include "presentation/panels.h"
#include "presentation/program_end.h"

namespace contraband::test {
namespace {

TEST(KeyBoxes, TheFileKeepsEveryWholeBoxInsideThePictureAndNothingElse) {
    const KeyBox t{'t', 10, 160, 71, 170};
    const std::string text = keyBoxLine("miami", t) + keyBoxLine("main", {'s', 0, 0, 319, 199}) +
                             "miami tt 1 1 2 2\n"   // a key of two characters
                             "miami x 1 1 320 2\n"  // past the right edge
                             "miami x 5 5 4 6\n"    // corners the wrong way round
                             "miami x 1 1 2 2 3\n"  // a field too many
                             "miami x 1 1 2\n"      // a field short
                             "miami x -1 1 2 2\n"   // before the left edge
                             "\n";
    const KeyBoxTable table = parseKeyBoxes(text);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("miami"), std::vector<KeyBox>{t});
    EXPECT_EQ(table.at("main"), (std::vector<KeyBox>{{'s', 0, 0, 319, 199}}));
}

TEST(KeyBoxes, APressSendsTheBoxUnderItOrOnAScreenWithoutBoxesTheKeyTheWaitWants) {
    constexpr DeclaredKey keys[] = {{"a", "Miami"}, {"b", "Tokyo"}};
    constexpr KeyBox boxes[] = {{'a', 10, 10, 20, 20}, {'b', 10, 30, 20, 40}};
    const KeyWait withBoxes{WaitKind::Keys, keys, boxes};
    EXPECT_EQ(keyOfPress(withBoxes, 10, 10), 'a');
    EXPECT_EQ(keyOfPress(withBoxes, 20, 40), 'b');
    EXPECT_EQ(keyOfPress(withBoxes, 21, 40), std::nullopt) << "beside the boxes";
    EXPECT_EQ(keyOfPress(withBoxes, 15, 25), std::nullopt) << "between the boxes";
    EXPECT_EQ(keyOfPress({WaitKind::Keys, keys}, 300, 190), 'a') << "no boxes: the first key";
    EXPECT_EQ(keyOfPress({WaitKind::AnyKey, kAnyKeyKeys}, 0, 0), '\r');
    EXPECT_EQ(keyOfPress({WaitKind::TypedNumber, kTypedLineKeys}, 0, 0), '\r');
    EXPECT_EQ(keyOfPress({}, 0, 0), std::nullopt) << "no wait on";
}

TEST(KeyBoxes, AWaitIsOfferedOnlyTheBoxesOfItsKeysAndAnyKeyWaitsNone) {
    ConsoleRig rig;
    rig.display.keyBoxes = {{'t', 0, 0, 9, 9}, {'a', 20, 0, 29, 9}, {'q', 40, 0, 49, 9}};
    constexpr DeclaredKey keys[] = {{"a", "Miami"}, {"q", "Quit"}};
    // No key can come: the wait ends the run and its declaration stays for a look.
    EXPECT_THROW(rig.console.keyboard.readKey(keys), ProgramEnd);
    const KeyWait& wait = rig.console.keyboard.declaredKeys();
    EXPECT_EQ(std::vector<KeyBox>(wait.boxes.begin(), wait.boxes.end()),
              (std::vector<KeyBox>{{'a', 20, 0, 29, 9}, {'q', 40, 0, 49, 9}}));
    EXPECT_THROW(rig.console.keyboard.waitKey(), ProgramEnd);
    EXPECT_TRUE(rig.console.keyboard.declaredKeys().boxes.empty());
    rig.console.text.clearScreen();
    EXPECT_TRUE(rig.display.keyBoxes.empty()) << "a cleared screen shows no boxes";
}

TEST(KeyBoxes, APanelCarriesItsBoxesAndHidesTheScreensWhileItIsUp) {
    Display display;
    const KeyBox city{'t', 10, 160, 71, 170};
    display.keyBoxes = {{'a', 26, 25, 79, 35}, {'y', 200, 100, 210, 110}, city};
    Panel panel(16000);
    grabPanel(display, panel, {4, 5, 145, 92});
    EXPECT_EQ(panel.keyBoxes, (std::vector<KeyBox>{{'a', 22, 20, 75, 30}})) << "only boxes inside";

    display.keyBoxes = {city};
    Panel saveUnder(16000);
    const PanelPlace place{{4, 5, 145, 92}, {90, 50}, {90, 50, 231, 137}};
    openPanel(display, saveUnder, panel, place);
    EXPECT_EQ(display.keyBoxes, (std::vector<KeyBox>{{'a', 112, 70, 165, 80}}));
    closePanel(display, saveUnder, place);
    EXPECT_EQ(display.keyBoxes, std::vector<KeyBox>{city});
}

}  // namespace
}  // namespace contraband::test
