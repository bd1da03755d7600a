// The game folder: named on the command line, or made ready for a player from
// the data files beside the program.

#include "app/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "registry/dealer_file.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

namespace fs = std::filesystem;

// Started anywhere, the game plays in the folder named: it reads its pictures
// and saves its dealer there, and writes nothing where it was started.
TEST(GameFolderOption, TheGamePlaysInTheFolderNamed) {
    GameFolder game;
    GameFolder elsewhere;
    fs::remove(elsewhere.path() / kDealerFileName);
    const ProgramRun run =
        runProgram(elsewhere, "--game-folder " + shellQuote(game.path().string()) +
                                  " --headless --keys 'xxsNEWMAN\\ry' --dump " +
                                  shellQuote((elsewhere.runFolder() / "dump").string()));
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(game.read(kDealerFileName).starts_with("\"NEWMAN\","))
        << game.read(kDealerFileName);
    EXPECT_FALSE(elsewhere.exists(kDealerFileName));
    EXPECT_FALSE(elsewhere.exists(kDealerLockName));
    EXPECT_EQ(fileBytes(elsewhere.runFolder() / "dump.dealers.dat"), game.read(kDealerFileName));
}

TEST(GameFolderOption, AFolderThatIsNotThereIsACommandLineFault) {
    GameFolder folder;
    for (const std::string& named : {std::string("no-such-folder"), std::string("misc.000")}) {
        const ProgramRun run = runProgram(folder, "--game-folder " + named + " --headless");
        EXPECT_EQ(run.status, 2) << named;
        EXPECT_EQ(run.stderrText, "contraband: the game folder " + named + " is not a folder\n");
    }
    const ProgramRun empty = runProgram(folder, "--game-folder= --headless");
    EXPECT_EQ(empty.status, 2);
    EXPECT_TRUE(empty.stderrText.starts_with("contraband: --game-folder needs a folder\n"))
        << empty.stderrText;
}

// The player's own folder is made, the data files put in place of whatever
// stands at their names (a link is replaced, never written through), and the
// dealer file made only where nothing stands: the player's is never touched.
TEST(PrepareGameFolder, CopiesTheDataAndNeverTouchesTheDealers) {
    GameFolder data;  // the data files, as beside the program
    GameFolder home;
    const fs::path own = home.runFolder() / "Contraband";
    ASSERT_EQ(prepareGameFolder(own, data.path(), kDealerFileName), std::nullopt);
    EXPECT_EQ(fileBytes(own / "misc.000"), data.read("misc.000"));
    EXPECT_EQ(fileBytes(own / "descriptions.txt"), data.read("descriptions.txt"));
    EXPECT_TRUE(fs::is_regular_file(own / kDealerFileName));
    EXPECT_EQ(fileBytes(own / kDealerFileName), "");
    EXPECT_FALSE(fs::exists(own / "misc.000.new"));

    // A later start: an old picture, a link in a picture's place, the player's dealers.
    std::ofstream(own / "main.000") << "old";
    fs::remove(own / "misc.plt");
    std::ofstream(home.runFolder() / "outside") << "not the game's";
    fs::create_symlink(home.runFolder() / "outside", own / "misc.plt");
    std::ofstream(own / kDealerFileName) << "\"JOHN\",\"x\",1\r\n";
    ASSERT_EQ(prepareGameFolder(own, data.path(), kDealerFileName), std::nullopt);
    EXPECT_EQ(fileBytes(own / "main.000"), data.read("main.000"));
    EXPECT_FALSE(fs::is_symlink(own / "misc.plt"));
    EXPECT_EQ(fileBytes(home.runFolder() / "outside"), "not the game's");
    EXPECT_EQ(fileBytes(own / kDealerFileName), "\"JOHN\",\"x\",1\r\n");

    // A dealer file that is a link to nothing is left, and nothing is made through it.
    fs::remove(own / kDealerFileName);
    fs::create_symlink(home.runFolder() / "nowhere", own / kDealerFileName);
    ASSERT_EQ(prepareGameFolder(own, data.path(), kDealerFileName), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(own / kDealerFileName));
    EXPECT_FALSE(fs::exists(home.runFolder() / "nowhere"));
}

TEST(PrepareGameFolder, WithoutTheDataFilesItSaysWhere) {
    GameFolder empty;
    fs::remove(empty.path() / "misc.000");
    GameFolder home;
    EXPECT_EQ(prepareGameFolder(home.runFolder() / "Contraband", empty.path(), kDealerFileName),
              "the game's data files are not in " + empty.path().string());
}

}  // namespace
}  // namespace contraband::test
