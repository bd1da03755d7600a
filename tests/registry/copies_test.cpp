// Several copies of the game in one game folder, each making a new dealer at
// the same moment: every dealer of every finished save is on file afterwards,
// and no copy says its save failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "registry/dealer_file.h"
#include "registry/dealer_record.h"
#include "support/dealers.h"
#include "support/key_scripts.h"
#include "support/scenario.h"

namespace contraband::test {
namespace {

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

const std::string kRecord = recordLine("NEW", 'a');

// A copy that finds the lock held waits for it, says so once past its patience,
// and saves as soon as the other copy lets go.
TEST(Copies, ACopyThatWaitsForAnotherSaysSoAndThenSaves) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    const int other = ::open(kDealerLockName, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    DealerFileSave save;
    std::thread copy([&save] {
        save = saveOnTopOfDealerFile(
            systemFileOps(), [] { return kRecord.substr(0, kRecord.size() - 2); },
            std::chrono::milliseconds(50));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const std::string whileHeld = folder.read("dealers.dat");
    ::close(other);
    copy.join();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kWaiting);
    EXPECT_EQ(whileHeld, "") << "written while another copy held the lock";
    EXPECT_FALSE(save.missing);
    EXPECT_EQ(save.failure, std::nullopt);
    EXPECT_EQ(folder.read("dealers.dat"), kRecord);
}

// A lock file that is a link, to a file or to nothing, is never locked through:
// the save fails, saying why, and nothing is made where the link points.
TEST(Copies, ALockFileThatIsALinkIsRefused) {
    GameFolder folder;
    InGameFolder inFolder(folder);
    std::filesystem::create_symlink("elsewhere", kDealerLockName);
    bool made = false;
    const DealerFileSave save = saveOnTopOfDealerFile(systemFileOps(), [&made] {
        made = true;
        return std::string(R"("NEW","x",1)");
    });
    EXPECT_EQ(save.failure,
              "opening dealers.dat.lock: it is a link, and the game locks only a "
              "file of its own");
    EXPECT_FALSE(made);
    EXPECT_FALSE(std::filesystem::exists("elsewhere"));
    EXPECT_EQ(folder.read("dealers.dat"), "");
}

}  // namespace
}  // namespace contraband::test
