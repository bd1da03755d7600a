// The command line and its key scripts.

#include "app/options.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

using Keys = std::vector<std::uint8_t>;

// \r and \n both give 13, the Enter key. \x takes two hex digits, so \x41 is 4 * 16 + 1 = 65, 'A'.
// A zero byte starts a two-byte key whose second byte may be written as an escape or as a plain
// character.
TEST(KeyScript, EscapesGiveTheirKeys) {
    const struct {
        const char* script;
        Keys keys;
    } cases[] = {
        {"sq", {'s', 'q'}},
        {R"(a\rb\n)", {'a', 13, 'b', 13}},
        {R"(\b\t\e\\)", {8, 9, 27, '\\'}},
        {R"(\x41\xff)", {'A', 255}},
        {R"(\x00\x48)", {0, 0x48}},  // the up arrow: one key without character code
        {R"(\x00H)", {0, 'H'}},
        {"", {}},
    };
    // The empty script is accepted and gives no keys, which is not the same as being refused.
    for (const auto& c : cases) EXPECT_EQ(parseKeyScript(c.script), c.keys) << c.script;
}

// In turn: a backslash with nothing after it, an unknown escape, one hex digit where two are
// needed, digits that are not hex, and a zero byte without the second half of its key.
TEST(KeyScript, MalformedScriptsAreRefused) {
    for (const char* script : {R"(\)", R"(\q)", R"(\x4)", R"(\xZZ)", R"(a\x00)"})
        EXPECT_FALSE(parseKeyScript(script)) << script;
}

TEST(Options, HeadlessRunTakesKeysClockAndDump) {
    const ParsedOptions parsed =
        parseOptions({"--headless", "--keys", "ab", "--clock", "3600.5", "--dump", "out/x"});
    // The options are absent when parsing fails, so the test must stop here before it reads
    // through them; the error text then says why.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->keys, (Keys{'a', 'b'}));
    // 3600.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(parsed.options->clockSeconds, 3600.5);
    EXPECT_EQ(parsed.options->dumpPrefix, "out/x");
}

// Without arguments the parse succeeds and the run is not headless.
TEST(Options, NoOptionsIsTheGame) {
    const ParsedOptions parsed = parseOptions({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
}

// Recording and replaying can be asked for together, and the order of the options does not matter:
// --replay may stand before --headless.
TEST(Options, RecordAndReplayServeTheWindowAndHeadlessRuns) {
    const ParsedOptions window = parseOptions({"--record", "new.rec", "--replay", "old.rec"});
    ASSERT_TRUE(window.options) << window.error;
    EXPECT_FALSE(window.options->headless);
    EXPECT_EQ(window.options->recordPath, "new.rec");
    EXPECT_EQ(window.options->replayPath, "old.rec");

    const ParsedOptions headless =
        parseOptions({"--replay", "old.rec", "--headless", "--keys", "a"});
    ASSERT_TRUE(headless.options) << headless.error;
    EXPECT_EQ(headless.options->replayPath, "old.rec");
    EXPECT_EQ(headless.options->keys, Keys{'a'});
    EXPECT_FALSE(headless.options->paced);
    // Pacing is off unless asked for, and it is accepted here with both --headless and --replay;
    // the refused cases below leave out one or the other.
    EXPECT_TRUE(parseOptions({"--headless", "--replay", "old.rec", "--paced"}).options->paced);
}

// The cases cover missing values, values out of range or not numbers, unknown names, and options
// given without the ones they depend on, such as --keys without --headless. The limits are tested
// one step outside: a scale of 0 or 11 where 1 to 10 is accepted, and a volume of 101 or -1 where
// 0 to 100 is. A switch such as --mute takes no value after an equals sign.
TEST(Options, BadCommandLinesAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {"--window"},
        {"--headless", "--keys"},
        {"--keys", "a"},
        {"--headless", "--clock", "noon"},
        {"--headless", "--clock", "-1"},
        {"--headless", "--keys", "@/nonexistent/script"},
        {"--replay"},
        {"--headless", "--record"},
        {"--paced", "--replay", "old.rec"},
        {"--headless", "--paced"},
        {"-x"},
        {"--window-scale", "0"},
        {"--window-scale", "11"},
        {"--window-scale", "2x"},
        {"--volume", "101"},
        {"--volume", "-1"},
        {"--volume", "loud"},
        {"--volume"},
        {"--scaling", "smooth"},
        {"--scaling"},
        {"--window-scale=0"},
        {"--window-scale="},
        {"--mute=yes"},
        {"--headless=1"},
    };
    for (const auto& arguments : cases) {
        const ParsedOptions parsed = parseOptions(arguments);
        // The first argument labels a failure, so a case must hold at least one.
        EXPECT_FALSE(parsed.options) << arguments[0];
        EXPECT_FALSE(parsed.error.empty());
    }
}

// Help wins over version in either order. Of two opposite switches the later one holds, so --mute
// followed by --sound leaves the sound on. Volume and mute are separate settings: --volume 0
// alters only the number.
TEST(Options, AnswersAndThePlayersSettings) {
    using Answer = Options::Answer;
    // Nearly all of these values differ from what some case sets, so an option that touched a
    // setting it was not given for would show. Speech is left at its default, off.
    const PlayerSettings file{true, 2, 70, false, Scaling::Integer};
    const struct {
        std::vector<std::string> arguments;
        Answer answer;
        PlayerSettings settings;  // the file's, with the command line's in their place
    } cases[] = {
        {{}, Answer::Play, file},
        {{"--help"}, Answer::Help, file},
        {{"-h"}, Answer::Help, file},
        {{"--version"}, Answer::Version, file},
        {{"--version", "--help"}, Answer::Help, file},
        {{"--help", "--version"}, Answer::Help, file},
        {{"--mute", "--volume", "0"}, Answer::Play, {true, 2, 0, true, Scaling::Integer}},
        {{"--window-scale", "1", "--volume", "100"},
         Answer::Play,
         {true, 1, 100, false, Scaling::Integer}},
        {{"--fullscreen", "--window-scale", "10"},
         Answer::Play,
         {true, 10, 70, false, Scaling::Integer}},
        {{"--windowed", "--mute"}, Answer::Play, {false, 2, 70, true, Scaling::Integer}},
        {{"--fullscreen", "--windowed", "--mute", "--sound"},
         Answer::Play,
         {false, 2, 70, false, Scaling::Integer}},
        {{"--scaling", "integer"}, Answer::Play, {true, 2, 70, false, Scaling::Integer}},
        {{"--scaling", "nearest"}, Answer::Play, {true, 2, 70, false, Scaling::Nearest}},
        {{"--scaling", "sharp"}, Answer::Play, {true, 2, 70, false, Scaling::Sharp}},
        {{"--speech"}, Answer::Play, {true, 2, 70, false, Scaling::Integer, true}},
        {{"--speech", "--no-speech"}, Answer::Play, file},
        {{"--window-scale=4", "--volume=9", "--scaling=nearest"},
         Answer::Play,
         {true, 4, 9, false, Scaling::Nearest}},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = parseOptions(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->answer, c.answer) << c.arguments.size();
        // The options are laid over the file's settings: with --windowed --mute only the first and
        // fourth values change, and scale 2, volume 70 and integer scaling stay the file's.
        EXPECT_EQ(withOptions(file, *parsed.options), c.settings) << c.arguments.size();
    }
    EXPECT_FALSE(parseOptions({}).options->verbose);
    EXPECT_TRUE(parseOptions({"--verbose"}).options->verbose);
}

// The list is kept by hand, so a new option is checked only once its name is added here. Besides
// options it asks for the window's keys, the two files a player may meet and the exit statuses.
TEST(Options, HelpNamesEveryOptionAndWindowKey) {
    const std::string help = helpText();
    for (const char* word :
         {"--help",   "--version",   "--fullscreen", "--windowed",  "--sound",    "--window-scale",
          "--volume", "--mute",      "--scaling",    "--verbose",   "--headless", "--keys",
          "--clock",  "--dump",      "--record",     "--replay",    "Alt+Enter",  "Alt+M",
          "F12",      "dealers.dat", "settings.txt", "Exit status", "--speech",   "--no-speech",
          "Alt+S",    "--paced"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace contraband
