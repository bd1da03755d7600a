// The Windows game under Wine against the Linux game: the same keys and clock
// give the same screens, states and dealer files byte for byte; copies of the
// Windows game save side by side without losing a dealer; its window shows
// what a scripted run dumps; and it refuses what the Linux game refuses.
//
// The golden games reach their kept ends under Wine too.
//
// Run by scripts/test-windows (ctest -L wine, under Xvfb) once
// scripts/build-windows has built the program CONTRABAND_WINDOWS_EXE names.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "registry/dealer_file.h"
#include "support/dealers.h"
#include "support/png_read.h"
#include "support/readings.h"
#include "support/replay.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWine = "/usr/lib/wine/wine64";

// One private Wine prefix for the whole program: made once (some seconds),
// its wine server ended and the prefix removed at the end.
class WinePrefix : public ::testing::Environment {
  public:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("contraband-wine-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        ::setenv("WINEPREFIX", folder_.c_str(), 1);
        ::setenv("WINEDEBUG", "-all", 1);
        const std::string boot = std::string(kWine) + " wineboot -i >/dev/null 2>&1";
        ASSERT_EQ(std::system(boot.c_str()), 0) << "wineboot failed";
    }
    void TearDown() override {
        const std::string stop = std::string("/usr/lib/wine/wineserver -k >/dev/null 2>&1");
        std::system(stop.c_str());
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

  private:
    fs::path folder_;
};

// What a run leaves for the comparison.
struct Outcome {
    int status = -1;
    std::string stderrText;
    std::vector<std::string> dump;  // .pixels, .palette, .json, .dealers.dat
    std::string dealerFile;         // the game folder's after the run
};

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Runs a program (the Linux game, or Wine and the Windows game) in the folder
// with these arguments, which play in the folder itself.
Outcome run(const std::string& program, const GameFolder& folder, const std::string& arguments) {
    const fs::path out = folder.runFolder();
    fs::create_directories(out);
    const std::string command = "cd " + shellQuote(folder.path().string()) + " && " + program +
                                " --game-folder . " + arguments + " >" +
                                shellQuote((out / "stdout").string()) + " 2>" +
                                shellQuote((out / "stderr").string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.stderrText = withoutCarriageReturns(fileBytes(out / "stderr"));
    for (const char* ending : {".pixels", ".palette", ".json", ".dealers.dat"})
        outcome.dump.push_back(fileBytes(out / (std::string("dump") + ending)));
    if (fs::is_regular_file(folder.path() / kDealerFileName))
        outcome.dealerFile = folder.read(kDealerFileName);
    return outcome;
}

std::string linuxGame() {
    return shellQuote(CONTRABAND_EXE);
}
std::string windowsGame() {
    return std::string(kWine) + " " + shellQuote(CONTRABAND_WINDOWS_EXE);
}

// A row of the table: a recorded game (keys, then time-of-day readings) and
// the dealer file it starts with. The golden games join as rows of their own.
struct Row {
    const char* name;
    std::string keys;
    std::vector<double> readings;
    std::string dealers;
    int recordsAdded = 0;  // what the row saves, so that a row that stopped early shows
};

std::vector<Row> rows() {
    const std::string johnB = recordLine("JOHN", 'b', 500);
    Readings journeys;
    journeys.prices().journey().journey();
    Readings raided;
    raided.prices().journey(RaidOutcome::StockTaken);
    Readings twentyJourneys;
    twentyJourneys.rankCode().prices();
    for (int i = 0; i < 20; ++i) twentyJourneys.journey();
    twentyJourneys.rankCode();
    std::string toTheEnd = "xxsBEN\\ry";
    for (int i = 0; i < 21; ++i) toTheEnd += i % 2 == 0 ? "tb" : "ta";
    return {
        {"the title and the main menu", "xx", {}, ""},
        {"a new dealer is saved", "xxsNEWMAN\\ry", {}, "", 1},
        {"a dealer logs in, buys and travels", "xxsJOHN\\rdbp5\\rqtbtc", journeys.values(), johnB},
        {"a raid takes the goods", R"(xxsJOHN\rdbp5\rqtb\r)", raided.values(), johnB},
        {"the end of a game saves and promotes", toTheEnd + "xx", twentyJourneys.values(), "", 2},
        {"the best dealer", "xxb", {}, johnB},
        {"quitting shows the closing text", "xxq", {}, johnB},
    };
}

class SameGame : public ::testing::TestWithParam<Row> {};

TEST_P(SameGame, AsOnLinuxByteForByte) {
    const Row& row = GetParam();
    const auto play = [&row](const std::string& program) {
        GameFolder folder;
        folder.write(kDealerFileName, row.dealers);
        const fs::path recording = folder.runFolder() / "recording";
        fs::create_directories(folder.runFolder());
        std::ofstream(recording, std::ios::binary) << recordingOf(row.keys, row.readings);
        return run(program, folder,
                   "--headless --replay " + shellQuote(recording.string()) +
                       " --clock 36000 --dump " +
                       shellQuote((folder.runFolder() / "dump").string()));
    };
    const Outcome onLinux = play(linuxGame());
    const Outcome onWindows = play(windowsGame());
    EXPECT_EQ(onWindows.status, onLinux.status);
    EXPECT_EQ(onWindows.stderrText, onLinux.stderrText);
    ASSERT_FALSE(onLinux.dump[0].empty()) << onLinux.stderrText;
    for (std::size_t i = 0; i < onLinux.dump.size(); ++i)
        EXPECT_TRUE(onWindows.dump[i] == onLinux.dump[i]) << "dump file " << i << " differs";
    EXPECT_EQ(onWindows.dealerFile, onLinux.dealerFile);
    EXPECT_EQ(std::count(onLinux.dealerFile.begin(), onLinux.dealerFile.end(), '\n'),
              std::count(row.dealers.begin(), row.dealers.end(), '\n') + row.recordsAdded);
}

// A test's name from words: letters and digits kept, anything else '_'.
std::string testName(std::string words) {
    for (char& c : words)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return words;
}

std::string rowName(const ::testing::TestParamInfo<Row>& row) {
    return testName(row.param.name);
}

// A shell command's status and standard output.
struct CommandRun {
    int status = -1;
    std::string output;
};

CommandRun commandRun(const std::string& command) {
    CommandRun run;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
        const int raw = ::pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return run;
}

INSTANTIATE_TEST_SUITE_P(Table, SameGame, ::testing::ValuesIn(rows()), rowName);

// The golden games (tests/golden): each recorded game, replayed by the Windows
// game in a folder of its own, reaches the end kept for it byte for byte.
std::vector<std::string> goldenGames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& game : fs::directory_iterator(CONTRABAND_GOLDEN_DIR))
        if (fs::is_regular_file(game.path() / "game.rec"))
            names.push_back(game.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenGame : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenGame, ReachesItsKeptEndUnderWine) {
    // scripts/golden splits the program's command at blanks, quotes and all.
    const std::string exe = CONTRABAND_WINDOWS_EXE;
    ASSERT_EQ(exe.find_first_of(" '\""), std::string::npos) << exe;
    const std::string program = std::string(kWine) + " " + exe + " --game-folder .";
    const std::string command = shellQuote(CONTRABAND_GOLDEN_SCRIPT) + " check --program " +
                                shellQuote(program) + " --data " + shellQuote(CONTRABAND_DATA_DIR) +
                                " " + GetParam() + " 2>&1 </dev/null";
    const CommandRun checked = commandRun(command);
    EXPECT_EQ(checked.status, 0) << checked.output;
    EXPECT_EQ(checked.output, GetParam() + ": the same end\n");
}

INSTANTIATE_TEST_SUITE_P(Kept, GoldenGame, ::testing::ValuesIn(goldenGames()),
                         [](const ::testing::TestParamInfo<std::string>& game) {
                             return testName(game.param);
                         });

// Copies of the Windows game that save new dealers into one folder at the same
// moment keep every dealer, in any order.
TEST(WindowsGame, CopiesSavingAtOnceKeepEveryDealer) {
    for (int trial = 0; trial < 3; ++trial) {
        GameFolder folder;
        const std::vector<std::string> names = {"ALPHA", "BRAVO", "CHARLIE"};
        std::vector<std::thread> copies;
        std::vector<int> statuses(names.size(), -1);
        for (std::size_t i = 0; i < names.size(); ++i)
            copies.emplace_back([&, i] {
                const std::string command = "cd " + shellQuote(folder.path().string()) + " && " +
                                            windowsGame() + " --game-folder . --headless --keys " +
                                            shellQuote("xxs" + names[i] + "\\ry") +
                                            " >/dev/null 2>&1 </dev/null";
                const int raw = std::system(command.c_str());
                statuses[i] = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            });
        for (std::thread& copy : copies) copy.join();
        const std::string dealers = folder.read(kDealerFileName);
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(statuses[i], 0) << names[i];
            EXPECT_NE(dealers.find("\"" + names[i] + "\","), std::string::npos)
                << "trial " << trial << " lost " << names[i] << ":\n"
                << dealers;
        }
        EXPECT_EQ(std::count(dealers.begin(), dealers.end(), '\n'), std::ptrdiff_t(names.size()));
    }
}

// The output of a shell command, its last line end dropped.
std::string outputOf(const std::string& command) {
    std::string text = commandRun(command).output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The window opens under Wine (on the Xvfb this program runs in) and F12 saves
// the screen on show: the picture a scripted run dumps after the same keys.
TEST(WindowsGame, TheWindowsF12PictureIsTheScriptedRunsDump) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    GameFolder folder;
    const std::string started = "cd " + shellQuote(folder.path().string()) + " && " +
                                windowsGame() + " --game-folder . --windowed --mute " +
                                ">/dev/null 2>&1 </dev/null & echo $!";
    const std::string game = outputOf(started);
    const std::string window = outputOf(
        "timeout 60 xdotool search --sync --onlyvisible --name '^Contraband$' | head -n 1");
    ASSERT_FALSE(window.empty()) << "no window of the game came up";
    const std::string keys =
        "timeout 20 xdotool windowfocus --sync " + window + " key --delay 300 x x";
    ASSERT_EQ(std::system(keys.c_str()), 0);
    // The main menu is on show once the keys are taken and its colours faded
    // in, which a loaded machine takes its time over: a screenshot a second
    // until one shows the dump's picture.
    const RunResult dumped = runScript(folder, "xx");
    std::optional<DecodedPng> saved;
    bool same = false;
    for (int number = 1; number <= 20 && !same; ++number) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_EQ(std::system(("timeout 20 xdotool key --window " + window + " F12").c_str()), 0);
        char name[32];
        std::snprintf(name, sizeof name, "contraband-%04d.png", number);
        const fs::path shot = folder.path() / "screenshots" / name;
        for (int wait = 0; wait < 300 && !(saved = decodePng(shot)); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(saved) << "F12 saved no picture " << name;
        same = saved->width == dumped.picture.width && saved->rgb == dumped.picture.rgb;
    }
    std::system(("timeout 20 xdotool windowfocus --sync " + window + " key q q").c_str());
    for (int wait = 0; wait < 100 && std::system(("kill -0 " + game + " 2>/dev/null").c_str()) == 0;
         ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::system(("kill " + game + " 2>/dev/null").c_str());
    EXPECT_TRUE(same) << "no screenshot showed the dump's picture";
    // A blacked-out screen would match too: the menu's picture is on show.
    EXPECT_NE(std::adjacent_find(saved->rgb.begin(), saved->rgb.end(), std::not_equal_to<>()),
              saved->rgb.end());
}

// Without --game-folder the Windows game plays in %APPDATA%\Contraband: made at
// the first start with the data files from beside the program and an empty
// dealer file, which a later start leaves as the player left it.
TEST(WindowsGame, WithoutAFolderNamedItPlaysInTheUsersApplicationData) {
    GameFolder unzipped;  // the zip's folder: the program beside its data files
    fs::copy_file(CONTRABAND_WINDOWS_EXE, unzipped.path() / "contraband.exe");
    unzipped.remove(kDealerFileName);
    GameFolder startedIn;
    const auto start = [&](const std::string& keys) {
        const std::string command =
            "cd " + shellQuote(startedIn.path().string()) + " && " + kWine + " " +
            shellQuote((unzipped.path() / "contraband.exe").string()) + " --headless --keys " +
            shellQuote(keys) + " >/dev/null 2>&1 </dev/null";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    const fs::path users = fs::path(std::getenv("WINEPREFIX")) / "drive_c" / "users";
    const auto own = [&users] {
        for (const fs::directory_entry& user : fs::directory_iterator(users))
            if (fs::exists(user.path() / "AppData" / "Roaming" / "Contraband"))
                return user.path() / "AppData" / "Roaming" / "Contraband";
        return fs::path();
    };
    ASSERT_EQ(start("xxsNEWMAN\\ry"), 0);
    ASSERT_FALSE(own().empty()) << "no Contraband folder in the application data";
    EXPECT_EQ(fileBytes(own() / "misc.000"), unzipped.read("misc.000"));
    EXPECT_TRUE(fileBytes(own() / kDealerFileName).starts_with("\"NEWMAN\","));
    EXPECT_FALSE(startedIn.exists("dealers.dat.lock"));
    ASSERT_EQ(start("xxsSECOND\\ry"), 0);
    const std::string dealers = fileBytes(own() / kDealerFileName);
    EXPECT_TRUE(dealers.starts_with("\"SECOND\",")) << dealers;
    EXPECT_NE(dealers.find("\"NEWMAN\","), std::string::npos) << dealers;
    fs::remove_all(own());
}

// A folder named in letters beyond the system's code page is played in as
// named: paths go to Windows in UTF-16.
TEST(WindowsGame, AFolderNamedInAnyLettersWorks) {
    GameFolder folder;
    const fs::path named = folder.runFolder() / "Händler Ωμέγα 商人";
    fs::create_directories(named);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        fs::copy_file(entry.path(), named / entry.path().filename());
    const std::string command = "cd " + shellQuote(folder.runFolder().string()) + " && " +
                                windowsGame() + " --game-folder " +
                                shellQuote(named.filename().string()) +
                                " --headless --keys 'xxsNEWMAN\\ry' >/dev/null 2>&1 </dev/null";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
    EXPECT_TRUE(fileBytes(named / kDealerFileName).starts_with("\"NEWMAN\","));
}

// What the Linux game refuses, the Windows game refuses alike: same status,
// same words, same files left.
struct Refused {
    const char* name;
    std::function<void(const GameFolder&)> prepare;
    std::string arguments;
};

TEST(WindowsGame, RefusesAsLinuxDoes) {
    const std::vector<Refused> cases = {
        {"a folder where a picture goes",
         [](const GameFolder& f) {
             f.remove("main.000");
             fs::create_directory(f.path() / "main.000");
         },
         "--headless --keys xx"},
        {"a folder where the dealer file goes",
         [](const GameFolder& f) {
             f.remove(kDealerFileName);
             fs::create_directory(f.path() / kDealerFileName);
         },
         "--headless --keys xxb"},
        {"a link where the dealer file goes",
         [](const GameFolder& f) {
             f.remove(kDealerFileName);
             f.write("elsewhere", "");
             fs::create_symlink("elsewhere", f.path() / kDealerFileName);
         },
         "--headless --keys " + shellQuote("xxsNEWMAN\\ry")},
        {"a volume out of range", [](const GameFolder&) {}, "--volume 500"},
        {"an unknown option", [](const GameFolder&) {}, "--colour"},
        {"a game folder that is not there", [](const GameFolder&) {},
         "--game-folder no-such-folder --headless --keys xx"},
        {"a recording that is a folder",
         [](const GameFolder& f) { fs::create_directory(f.path() / "rec"); },
         "--headless --replay rec"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder linux;
        GameFolder windows;
        c.prepare(linux);
        c.prepare(windows);
        const Outcome onLinux = run(linuxGame(), linux, c.arguments);
        const Outcome onWindows = run(windowsGame(), windows, c.arguments);
        EXPECT_EQ(onWindows.status, onLinux.status);
        EXPECT_EQ(onWindows.stderrText, onLinux.stderrText);
        EXPECT_EQ(windows.read("elsewhere"), linux.read("elsewhere"));
        EXPECT_EQ(fs::is_symlink(windows.path() / kDealerFileName),
                  fs::is_symlink(linux.path() / kDealerFileName));
    }
}

}  // namespace
}  // namespace contraband::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new contraband::test::WinePrefix);
    return RUN_ALL_TESTS();
}
