// Several copies of the game in one game folder, and the lock that keeps their
// saves apart: every dealer of every finished save is on file afterwards, no
// copy says its save failed, and a lock file or a file system that will not
// serve never stops a save.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "flow/game_session.h"
#include "headless/headless_platform.h"
#include "platform/platform_decorator.h"
#include "registry/dealer_file.h"
#include "registry/dealer_record.h"
#include "support/dealers.h"
#include "support/key_scripts.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

std::vector<DealerRecord> recordsOf(const std::string& contents) {
    DealerFileReader reader(contents);
    std::vector<DealerRecord> records;
    while (auto record = reader.readDealerRecord()) records.push_back(*record);
    return records;
}

std::set<std::string> namesOnFile(const std::string& contents) {
    std::set<std::string> names;
    DealerFileReader reader(contents);
    while (const auto record = reader.readDealerRecord()) names.insert(record->name);
    return names;
}

const std::string kWaiting =
    "contraband: another copy of the game is saving its dealer; waiting for dealers.dat.lock\n";

// A long-lived file, so that each save takes long enough for the copies' saves
// to overlap.
TEST(Copies, ManyCopiesSavingAtOnceKeepEveryDealer) {
    constexpr int kOldDealers = 40000;
    constexpr int kCopies = 12;
    constexpr int kRounds = 2;
    GameFolder folder;
    std::string old;
    for (int n = 0; n < kOldDealers; ++n) old += recordLine("OLD" + std::to_string(n), 'b');
    folder.write("dealers.dat", old);
    const std::string run = folder.runFolder().string();
    std::set<std::string> expected = namesOnFile(old);
    for (int round = 0; round < kRounds; ++round) {
        std::string command = "cd " + shellQuote(folder.path().string()) + " && {";
        for (int copy = 0; copy < kCopies; ++copy) {
            const std::string name = "R" + std::to_string(round) + "C" + std::to_string(copy);
            expected.insert(name);
            command += " " + shellQuote(CONTRABAND_EXE) + " --headless --keys " +
                       shellQuote(kPastTheTitle + "s" + name + "\\ry") + " 2>" +
                       shellQuote(run + "/" + name + ".err") + " >/dev/null & ";
        }
        command += "wait; }";
        std::filesystem::create_directories(run);
        ASSERT_EQ(std::system(command.c_str()), 0);
        for (int copy = 0; copy < kCopies; ++copy) {
            const std::string name = "R" + std::to_string(round) + "C" + std::to_string(copy);
            // Saying that it waits for another copy is all a copy may say.
            const std::string said = fileBytes(run + "/" + name + ".err");
            EXPECT_TRUE(said.empty() || said == kWaiting) << name << ": " << said;
        }
        const std::set<std::string> names = namesOnFile(folder.read("dealers.dat"));
        for (const std::string& name : expected)
            ASSERT_TRUE(names.contains(name)) << name << " is lost, in round " << round;
    }
    EXPECT_TRUE(folder.read("dealers.dat").ends_with(old)) << "an old byte changed";
}

// The window of a copy that finds the lock held: every wait for the other copy
// is an idle of the platform, and after `idles` of them the other copy lets go,
// or the player closes the window. Each status line shown is kept.
class WindowWaitingForTheLock final : public PlatformDecorator {
  public:
    enum class Then { OtherCopyLetsGo, WindowClosed };
    WindowWaitingForTheLock(Platform& inner, int held, int idles, Then then)
        : PlatformDecorator(inner), held_(held), idles_(idles), then_(then) {}

    void showStatus(std::string_view text) override { statuses.emplace_back(text); }
    bool closed() const override { return closed_; }
    void idle(double maxSeconds) override {
        PlatformDecorator::idle(maxSeconds);
        if (--idles_ != 0) return;
        if (then_ == Then::OtherCopyLetsGo)
            ::close(held_);
        else
            closed_ = true;
    }

    std::vector<std::string> statuses;

  private:
    int held_;
    int idles_;
    Then then_;
    bool closed_ = false;
};

// A copy that finds the lock held waits with its window alive, its title
// saying why, for as long as it takes (saying so on stderr when it is long),
// and saves once the other copy lets go; a window closed meanwhile ends the
// game with nothing written, the dealer not saved, and stderr says so.
TEST(Copies, ACopyWaitsForAnotherWithItsWindowAliveUntilItSavesOrIsClosed) {
    using Then = WindowWaitingForTheLock::Then;
    const struct {
        Then then;
        int idles;  // past the patience when the other copy lets go
    } cases[] = {
        {Then::OtherCopyLetsGo, int(kDealerLockPatienceSeconds / kDealerLockTrySeconds) + 5},
        {Then::WindowClosed, 3}};
    for (const auto& c : cases) {
        const bool letsGo = c.then == Then::OtherCopyLetsGo;
        GameFolder folder;
        InGameFolder inFolder(folder);
        const int other = ::open(kDealerLockName, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        HeadlessPlatform headless({}, 36000);
        WindowWaitingForTheLock window(headless, other, c.idles, c.then);
        GameSession session(window);
        testing::internal::CaptureStderr();
        bool saved = false;
        const Ending end = session.play([&](Game& g) {
            saved = rewriteDealerFile(g, "NEW", "a", 100);
            g.console.text.present();
        });
        const std::string said = testing::internal::GetCapturedStderr();
        if (!letsGo) ::close(other);
        EXPECT_EQ(end.kind, letsGo ? Ending::Kind::Quit : Ending::Kind::WindowClosed);
        ASSERT_FALSE(window.statuses.empty());
        EXPECT_EQ(window.statuses.front(), kWaitingForOtherCopy);
        const std::vector<DealerRecord> records = recordsOf(folder.read("dealers.dat"));
        if (letsGo) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(said, kWaiting);
            EXPECT_EQ(window.statuses.back(), "") << "still said to wait once saved";
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].name, "NEW");
        } else {
            EXPECT_EQ(said,
                      "contraband: the dealer was not saved: the game was closed while another "
                      "copy of it was saving\n");
            EXPECT_TRUE(records.empty()) << "written after the window was closed";
        }
    }
}

// A lock file that is a link, to a file or to nothing, is never locked through:
// the save fails, saying why, and nothing is made where the link points.
TEST(Copies, ALockFileThatIsALinkIsRefused) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    std::filesystem::create_symlink("elsewhere", kDealerLockName);
    bool made = false;
    const DealerFileSave save = saveOnTopOfDealerFile(
        systemFileOps(),
        [&made] {
            made = true;
            return std::string("\"NEW\",\"x\",1");
        },
        [] { return false; });
    EXPECT_EQ(save.failure,
              "opening dealers.dat.lock: it is a link, and the game locks only a "
              "file of its own");
    EXPECT_FALSE(made);
    EXPECT_FALSE(std::filesystem::exists("elsewhere"));
    EXPECT_EQ(folder.read("dealers.dat"), "");
}

// A lock file that another user left (mode 0644) or that was made read-only
// still locks: locking needs only to read it. A test run as root, whom no mode
// stops, saves as nobody.
TEST(Copies, ALockFileThatCannotBeWrittenStillServes) {
    constexpr uid_t kNobody = 65534;
    for (const mode_t mode : {0644u, 0444u}) {
        GameFolder folder;
        InGameFolder inFolder(folder);
        folder.write(kDealerLockName, "");
        ASSERT_EQ(::chmod(kDealerLockName, mode), 0);
        namespace fs = std::filesystem;
        fs::permissions(folder.path().parent_path(), fs::perms::all, fs::perm_options::add);
        fs::permissions(folder.path(), fs::perms::all, fs::perm_options::add);
        fs::permissions("dealers.dat", fs::perms::all, fs::perm_options::add);
        EXPECT_EXIT(
            {
                if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                    std::_Exit(3);
                const DealerFileSave save = saveOnTopOfDealerFile(
                    systemFileOps(), [] { return std::string("\"NEW\",\"x\",1"); },
                    [] { return false; });
                std::cerr << save.failure.value_or("saved");
                std::_Exit(save.failure ? 1 : 0);
            },
            testing::ExitedWithCode(0), "^saved$")
            << "mode " << std::oct << mode;
        EXPECT_EQ(folder.read("dealers.dat"), "\"NEW\",\"x\",1\r\n");
    }
}

// Where the folder's file system keeps no locks (flock fails with ENOLCK, as
// on some network file systems), the dealer is saved all the same, and the
// player is told once in the run, on stderr and on the screen, that two
// copies saving at once are not safe there.
TEST(Copies, WithoutFileLocksTheDealerIsSavedAndThePlayerToldOnce) {
    const std::string noLocks = std::string("LD_PRELOAD=") + NO_FILE_LOCKS_SHIM +
                                " ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\"";
    const std::string told =
        "contraband: locking dealers.dat.lock: No locks available: the dealer was saved without "
        "a lock; two copies of the game saving at once are not safe in this folder\n";
    GameFolder folder;
    const RunResult message = runScript(folder, kFirstGame, 36000, noLocks);
    EXPECT_EQ(message.stderrText, told);
    EXPECT_EQ(message.row(1), paddedRow("Dealer not Found..."));
    EXPECT_EQ(message.row(5), paddedRow("Adding SMITH to disk..."));
    EXPECT_EQ(message.row(7), paddedRow("Saved, but this folder cannot lock"));
    EXPECT_EQ(message.row(8), paddedRow("its files: two copies of the game"));
    EXPECT_EQ(message.row(9), paddedRow("saving at once are not safe here."));
    EXPECT_EQ(message.row(11), paddedRow("Hit any key"));
    EXPECT_EQ(namesOnFile(message.dealerFile), std::set<std::string>{"SMITH"});

    // Past the message, a game, and a second dealer saved without a word.
    GameFolder again;
    const RunResult run = runScript(again, kFirstGame + "x" + "qy" + "sjones\\ry", 36000, noLocks);
    EXPECT_EQ(run.stderrText, told);
    EXPECT_EQ(run.state()["cityPicture"].string(), "miami") << "JONES's game did not start";
    EXPECT_EQ(namesOnFile(run.dealerFile), (std::set<std::string>{"SMITH", "JONES"}));
}

}  // namespace
}  // namespace contraband::test
