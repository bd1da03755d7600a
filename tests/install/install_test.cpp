// The game installed into a staging root (cmake --install with DESTDIR), then
// started through its launcher as a player's desktop would, headless.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scenario.h"

namespace fs = std::filesystem;

namespace contraband::test {
namespace {

// One installation serves all the tests, which only read from it. Each test has its own home, so
// what one start leaves behind cannot affect another test.
class Installed : public ::testing::Test {
  protected:
    // Runs once, before the first test. DESTDIR is put in front of the prefix, so files land under
    // stage()/usr while the installation still takes /usr as its prefix.
    static void SetUpTestSuite() {
        const std::string command = "DESTDIR=" + shellQuote(stage().string()) + " " +
                                    shellQuote(CONTRABAND_CMAKE) + " --install " +
                                    shellQuote(CONTRABAND_BUILD_DIR) + " --prefix /usr >/dev/null";
        // The outcome is only kept here; each test asserts it first, so a failed installation is
        // reported as such and not as missing files.
        installed = std::system(command.c_str()) == 0;
    }
    static fs::path stage() { return fs::path(kFolder.path()) / "stage"; }
    static fs::path usr() { return stage() / "usr"; }

    // Runs the launcher with `home` as the player's home and `environment` besides.
    ProgramRun launch(const std::string& arguments, const std::string& environment = "") {
        // The output goes beside `home`, not into it: some tests check that the launcher made no
        // home at all, and the harness must not make it for them.
        const fs::path run = home.parent_path() / "launch";
        fs::create_directories(run);
        // The two variables are removed so that the settings of whoever runs the tests cannot leak
        // in. `environment` follows as further arguments of env, so it may hold assignments, or a
        // command to run the launcher under, such as "timeout 60". It and `arguments` are not
        // quoted here, so callers quote their own values.
        const std::string command =
            "env -u XDG_DATA_HOME -u CONTRABAND_DATA_DIR HOME=" + shellQuote(home.string()) + " " +
            environment + " " + shellQuote((usr() / "games" / "contraband").string()) + " " +
            arguments + " >" + shellQuote((run / "out").string()) + " 2>" +
            shellQuote((run / "err").string());
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, from which the exit code has to be taken. A launcher
        // ended by a signal gives -1, which no test expects.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileBytes(run / "out"),
                fileBytes(run / "err")};
    }
    // The place used when XDG_DATA_HOME is not set, as in `launch` by default.
    fs::path gameFolder() const { return home / ".local" / "share" / "contraband"; }

    static inline const GameFolder kFolder;  // the staging root lives beside its game folder
    static inline bool installed = false;
    GameFolder homeFolder;
    // Must be declared after homeFolder, from which it is made. This is only a path: the folder
    // does not exist until the launcher or a test makes it.
    fs::path home = homeFolder.path() / "home";
};

TEST_F(Installed, EveryFileIsInItsPlaceUnderThePrefix) {
    ASSERT_TRUE(installed);
    for (const char* file :
         {"games/contraband", "lib/games/contraband/contraband-game",
          "lib/games/contraband/contraband-window.so", "share/contraband/misc.000",
          "share/contraband/misc.plt", "share/contraband/outro2.000",
          "share/contraband/keyboxes.txt", "share/contraband/descriptions.txt",
          "share/applications/contraband.desktop", "share/icons/hicolor/32x32/apps/contraband.png",
          "share/icons/hicolor/256x256/apps/contraband.png", "share/man/man6/contraband.6.gz",
          "share/metainfo/io.github.contraband_game.contraband.metainfo.xml",
          "share/doc/contraband/copyright", "share/doc/contraband/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(usr() / file)) << file;
    EXPECT_FALSE(fs::exists(usr() / "share/contraband/dealers.dat")) << "dealers are the player's";
    // The line breaks on both sides make this match the whole line, so a longer path or added
    // arguments would fail.
    EXPECT_NE(fileBytes(usr() / "share/applications/contraband.desktop")
                  .find("\nExec=/usr/games/contraband\n"),
              std::string::npos)
        << "the menu starts the launcher by its full path, without the staging root";
}

TEST_F(Installed, TheLauncherMakesAFreshPlayersFolderAndStartsTheGameThere) {
    ASSERT_TRUE(installed);
    // Two keys pass the title and stop on the main menu. The dump's name has no folder, so finding
    // menu.json in the game folder also shows which folder the game was started in.
    const ProgramRun run = launch("--headless --keys xx --dump menu");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(fs::exists(gameFolder() / "misc.000"));
    EXPECT_TRUE(fs::exists(gameFolder() / "dealers.dat"));
    EXPECT_TRUE(fs::exists(gameFolder() / "descriptions.txt"));
    EXPECT_EQ(fileBytes(gameFolder() / "dealers.dat"), "");
    EXPECT_NE(fileBytes(gameFolder() / "menu.json").find(R"("pictureName":"main")"),
              std::string::npos)
        << "the dump is written in the game folder, on the main menu";
}

TEST_F(Installed, AnExistingDealerFileIsNeverTouched) {
    ASSERT_TRUE(installed);
    // The folder and the file are made beforehand, as an earlier start would have left them.
    fs::create_directories(gameFolder());
    const std::string dealers = "SMITH\r\nABCDEFGHIJ\r\n1234\r\n";
    { std::ofstream(gameFolder() / "dealers.dat", std::ios::binary) << dealers; }
    EXPECT_EQ(launch("--headless --keys xx").status, 0);
    EXPECT_EQ(fileBytes(gameFolder() / "dealers.dat"), dealers);
}

TEST_F(Installed, DataComeFromTheInstalledFolderOrFromContrabandDataDir) {
    ASSERT_TRUE(installed);
    GameFolder elsewhere;  // the data files of the build, one of them marked
    // The mark is no real palette, but one key does not get as far as the about picture that would
    // use it.
    elsewhere.write("about.plt", "marked");
    EXPECT_EQ(launch("--headless --keys x",
                     "CONTRABAND_DATA_DIR=" + shellQuote(elsewhere.path().string()))
                  .status,
              0);
    EXPECT_EQ(fileBytes(gameFolder() / "about.plt"), "marked");
    // This folder exists and holds nothing, so the launcher has to look for the files themselves
    // and not just for the folder.
    const fs::path empty = homeFolder.path() / "empty";
    fs::create_directories(empty);
    const ProgramRun missing =
        launch("--headless", "CONTRABAND_DATA_DIR=" + shellQuote(empty.string()));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.stderrText,
              "contraband: the game's data files are not in " + empty.string() + "\n");
}

TEST_F(Installed, HelpAndVersionMakeNothing) {
    ASSERT_TRUE(installed);
    // The last case puts another option first, so help must be found anywhere among the arguments.
    for (const char* arguments : {"--help", "--version", "-h", "--volume 5 --help"}) {
        const ProgramRun run = launch(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_NE(run.stdoutText, "") << arguments;
        EXPECT_FALSE(fs::exists(home)) << arguments << " made " << home;
    }
}

// A game folder where earlier starts left read-only pictures and links, and a
// dealers.dat that is a link to nothing: every start copies the pictures in
// place of what is there, never through a link, and makes nothing elsewhere.
TEST_F(Installed, PicturesAreCopiedInPlaceOfLinksAndReadOnlyCopies) {
    ASSERT_TRUE(installed);
    GameFolder readOnly;  // the data files as a packaged install may leave them
    // A copy may keep the read-only mode of its source, and then a later start cannot simply write
    // over it.
    for (const auto& entry : fs::directory_iterator(readOnly.path()))
        fs::permissions(entry.path(),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string data = "CONTRABAND_DATA_DIR=" + shellQuote(readOnly.path().string());
    fs::create_directories(gameFolder());
    const fs::path outside = homeFolder.path() / "outside";
    { std::ofstream(outside) << "not the game's"; }
    // Writing through this link would change `outside`, and creating through the next one would
    // make "nowhere". Both are checked after the starts.
    fs::create_symlink(outside, gameFolder() / "misc.plt");
    fs::create_symlink(homeFolder.path() / "nowhere", gameFolder() / "dealers.dat");
    // The first start meets the links, the second the copies that the first one left, so both
    // kinds of obstacle are tried.
    for (int start = 0; start < 2; ++start) {
        const ProgramRun run = launch("--headless --keys x", data);
        EXPECT_EQ(run.status, 0) << run.stderrText;
        EXPECT_EQ(run.stderrText, "");
    }
    EXPECT_EQ(fileBytes(outside), "not the game's");
    EXPECT_FALSE(fs::is_symlink(gameFolder() / "misc.plt"));
    EXPECT_EQ(fileBytes(gameFolder() / "misc.plt"), readOnly.read("misc.plt"));
    EXPECT_FALSE(fs::exists(homeFolder.path() / "nowhere")) << "made through a dangling link";
    // A copy made under a temporary name beginning with a dot must be renamed or removed before
    // the launcher ends.
    for (const auto& entry : fs::directory_iterator(gameFolder()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a scratch file is left";
}

// A data file that is not a regular file (a pipe would hold the copy up for
// ever) is left out and named in one line; the game starts all the same.
TEST_F(Installed, DataFilesThatAreNotRegularFilesAreNamedAndNotCopied) {
    ASSERT_TRUE(installed);
    GameFolder data;
    for (const char* name : {"about.plt", "keyboxes.txt", "descriptions.txt"}) {
        // The regular file has to go first, since mkfifo fails on a name that is taken.
        data.remove(name);
        ASSERT_EQ(::mkfifo((data.path() / name).c_str(), 0600), 0) << name;
    }
    // If the launcher or the game waited on a pipe, timeout would end it after 60 seconds with a
    // status other than 0, so the test fails and does not hang.
    const ProgramRun run =
        launch("--headless --keys x",
               "CONTRABAND_DATA_DIR=" + shellQuote(data.path().string()) + " timeout 60");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText,
              "contraband: not copied from " + data.path().string() +
                  ", not regular files: about.plt keyboxes.txt descriptions.txt\n"
                  "contraband: descriptions.txt: No such file or directory; the pictures are not "
                  "described\n")
        << "the launcher's line, then the game's on what it misses";
    // The picture's other file is an ordinary one and is still copied: only the pipes are left
    // out.
    EXPECT_TRUE(fs::exists(gameFolder() / "about.000"));
    EXPECT_FALSE(fs::exists(gameFolder() / "about.plt"));
}

// What the launcher cannot work with ends it at once, in one line, status 1.
TEST_F(Installed, AMissingHomeOrAGameFolderThatCannotBeMadeIsOneLineWithStatus1) {
    ASSERT_TRUE(installed);
    // `launch` sets HOME first, so a second env inside the first is needed to take it away again.
    const ProgramRun noHome = launch("--headless", "env -u HOME");
    EXPECT_EQ(noHome.status, 1);
    EXPECT_EQ(noHome.stderrText,
              "contraband: HOME is not set to a full path, so the game folder has no place; set "
              "HOME or XDG_DATA_HOME\n");
    // A plain file stands where a parent folder is needed, so nothing can be made below it,
    // whatever the user's rights.
    const fs::path file = homeFolder.path() / "a-file";
    { std::ofstream(file) << "x"; }
    // XDG_DATA_HOME replaces .local/share under the home, so the game folder in the message is
    // a-file/share/contraband.
    const ProgramRun blocked =
        launch("--headless", "XDG_DATA_HOME=" + shellQuote((file / "share").string()));
    EXPECT_EQ(blocked.status, 1);
    EXPECT_EQ(blocked.stderrText, "contraband: cannot make the game folder " +
                                      (file / "share" / "contraband").string() +
                                      ": Not a directory\n");
}

}  // namespace
}  // namespace contraband::test
