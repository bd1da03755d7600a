#include "platform/file_replace.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "registry/dealer_file.h"
#include "registry/dealer_record.h"
#include "support/scenario.h"

namespace contraband {
namespace {

enum class Step { Open, Write, Flush, Close, Rename };

// The system's file operations, one of which fails as a full disk would.
class FailingFileOps final : public FileOps {
  public:
    explicit FailingFileOps(Step failing) : failing_(failing) {}

    int createExclusive(const char* path, std::optional<mode_t> permissions) override {
        return fail(Step::Open) ? -1 : FileOps::createExclusive(path, permissions);
    }
    ssize_t write(int fd, const char* data, std::size_t size) override {
        // A disk that fills up part of the way through.
        if (failing_ == Step::Write && writes_++ > 0) return fail(Step::Write) ? -1 : 0;
        return FileOps::write(fd, data, failing_ == Step::Write ? size / 2 : size);
    }
    int flush(int fd) override { return fail(Step::Flush) ? -1 : FileOps::flush(fd); }
    int close(int fd) override {
        const int result = FileOps::close(fd);
        return fail(Step::Close) ? -1 : result;
    }
    int rename(const char* from, const char* to) override {
        return fail(Step::Rename) ? -1 : FileOps::rename(from, to);
    }

  private:
    bool fail(Step step) {
        if (step != failing_) return false;
        errno = ENOSPC;
        return true;
    }
    Step failing_;
    int writes_ = 0;
};

const std::string kOldFile =
    "\"OLD\",\"\xfe\xa0"
    "code\",5\r\nhand made\n\r\n\"LAST\",\"x\",1";

TEST(ReplaceFile, PutsTheNewContentsInPlaceAndLeavesNoScratchFile) {
    test::GameFolder folder;
    test::InGameFolder inFolder(folder);
    folder.write("dealers.dat", kOldFile);
    const std::string contents = prependRecord("\"NEW\",\"c\",9", kOldFile);
    EXPECT_EQ(replaceFile(systemFileOps(), "temp.dat", "dealers.dat", contents), std::nullopt);
    EXPECT_EQ(test::fileBytes("dealers.dat"), "\"NEW\",\"c\",9\r\n" + kOldFile + "\r\n");
    EXPECT_FALSE(std::filesystem::exists("temp.dat"));
}

TEST(ReplaceFile, AFailedStepLeavesTheOldFileWholeAndNoScratchFile) {
    struct Case {
        Step step;
        std::string_view reason;
    };
    for (const Case& c : {Case{Step::Open, "creating temp.dat: No space left on device"},
                          Case{Step::Write, "writing temp.dat: No space left on device"},
                          Case{Step::Flush, "flushing temp.dat: No space left on device"},
                          Case{Step::Close, "closing temp.dat: No space left on device"},
                          Case{Step::Rename, "replacing dealers.dat: No space left on device"}}) {
        test::GameFolder folder;
        test::InGameFolder inFolder(folder);
        folder.write("dealers.dat", kOldFile);
        FailingFileOps ops(c.step);
        const auto reason =
            replaceFile(ops, "temp.dat", "dealers.dat", prependRecord("\"NEW\",\"c\",9", kOldFile));
        EXPECT_EQ(reason, std::optional<std::string>(c.reason));
        EXPECT_EQ(test::fileBytes("dealers.dat"), kOldFile) << c.reason;
        EXPECT_FALSE(std::filesystem::exists("temp.dat")) << c.reason;
    }
}

TEST(ReplaceFile, RefusedByTheSystemIsAFailureToo) {
    test::GameFolder folder;
    test::InGameFolder inFolder(folder);
    folder.remove("dealers.dat");
    std::filesystem::create_directories("dealers.dat/inside");
    const auto reason =
        replaceFile(systemFileOps(), "temp.dat", "dealers.dat", "\"N\",\"c\",1\r\n");
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->starts_with("replacing dealers.dat: ")) << *reason;
    EXPECT_TRUE(std::filesystem::is_directory("dealers.dat/inside"));
    EXPECT_FALSE(std::filesystem::exists("temp.dat"));
}

// A scratch file left by an earlier run, or planted: the save must neither
// write through it nor keep it.
TEST(ReplaceFile, ALeftoverScratchFileOrLinkIsNeverFollowedNorReused) {
    for (const bool link : {true, false}) {
        test::GameFolder folder;
        test::InGameFolder inFolder(folder);
        folder.write("dealers.dat", kOldFile);
        folder.write("elsewhere", "not the game's");
        if (link) {
            std::filesystem::create_symlink("elsewhere", "temp.dat");
        } else {
            folder.write("temp.dat", "stale and longer than the new contents of the file");
            std::filesystem::permissions("temp.dat", std::filesystem::perms::owner_read);
        }
        const std::string contents = prependRecord("\"NEW\",\"c\",9", kOldFile);
        EXPECT_EQ(replaceFile(systemFileOps(), "temp.dat", "dealers.dat", contents), std::nullopt);
        EXPECT_EQ(test::fileBytes("elsewhere"), "not the game's") << link;
        EXPECT_FALSE(std::filesystem::is_symlink("dealers.dat")) << link;
        EXPECT_EQ(test::fileBytes("dealers.dat"), contents) << link;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("temp.dat"))) << link;
    }
}

TEST(ReplaceFile, TheNewFileKeepsTheOldOnesPermissions) {
    const mode_t umaskBefore = ::umask(022);
    for (const mode_t mode : {0444u, 0640u, 0600u, 0666u}) {
        test::GameFolder folder;
        test::InGameFolder inFolder(folder);
        folder.write("dealers.dat", kOldFile);
        ASSERT_EQ(::chmod("dealers.dat", mode), 0);
        EXPECT_EQ(replaceFile(systemFileOps(), "temp.dat", "dealers.dat", "\"N\",\"c\",1\r\n"),
                  std::nullopt);
        struct stat after {};
        ASSERT_EQ(::stat("dealers.dat", &after), 0);
        EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
    }
    ::umask(umaskBefore);
}

const RankCode kCode(51, char(200));

std::vector<DealerRecord> recordsOf(const std::string& contents) {
    DealerFileReader reader(contents);
    std::vector<DealerRecord> records;
    while (auto record = reader.readDealerRecord()) records.push_back(*record);
    return records;
}

// Writes a few bytes a call, so that a kill often lands in the middle of a file.
class SlowWrites final : public FileOps {
  public:
    explicit SlowWrites(std::size_t chunk) : chunk_(chunk) {}
    ssize_t write(int fd, const char* data, std::size_t size) override {
        return FileOps::write(fd, data, std::min(size, chunk_));
    }

  private:
    std::size_t chunk_;
};

// The save loop of a process that is about to be killed: the game's own save,
// under the lock that a killed process leaves behind, one more record on top
// each time, numbered on from the file's count.
[[noreturn]] void saveForever(std::size_t chunk) {
    SlowWrites ops(chunk);
    for (;;) {
        const DealerFileSave save = saveOnTopOfDealerFile(
            ops,
            [] {
                const auto next =
                    std::int32_t(recordsOf(test::fileBytes("dealers.dat")).size() + 1);
                return formatDealerRecord("D", kCode, next);
            },
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return true;
            });
        if (save.missing || save.failure) _exit(2);
    }
}

// Whole means: the records n, n-1, ..., 1, every one complete.
bool isWholeDealerFile(const std::string& contents) {
    const std::vector<DealerRecord> records = recordsOf(contents);
    const auto count = std::int32_t(records.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (records[std::size_t(i)] != DealerRecord{"D", kCode, count - i}) return false;
    }
    return contents == "" || contents.ends_with("\r\n");
}

ino_t fileNumber(const char* name) {
    struct stat status {};
    return ::stat(name, &status) == 0 ? status.st_ino : 0;
}

// Waits until a save has put a new file in place of the one numbered `before`.
// (Looking only at the file's number keeps the wait from slowing the saves.)
bool waitForASave(ino_t before) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fileNumber("dealers.dat") == before) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

// Tens of kills in every test run; the long run (docs/reliability.md) asks for
// hundreds through CONTRABAND_KILLS.
int killsToMake() {
    const char* asked = std::getenv("CONTRABAND_KILLS");
    return asked != nullptr ? std::max(1, std::atoi(asked)) : 30;
}

// Kills a process that saves without end, at random moments, and checks the
// file after each kill. A kill lands within a few milliseconds of a save's end:
// the save's own length spreads it over every step.
void killDuringSaves(std::int32_t recordsBefore, std::size_t chunk, int maxDelayMicroseconds) {
    test::GameFolder folder;
    test::InGameFolder inFolder(folder);
    std::string contents;
    for (std::int32_t n = recordsBefore; n >= 1; --n)
        contents += formatDealerRecord("D", kCode, n) + "\r\n";
    folder.write("dealers.dat", contents);
    std::mt19937 delays(12345);
    std::uniform_int_distribution<int> microseconds(0, maxDelayMicroseconds);
    const int kills = killsToMake();
    for (int kill = 0; kill < kills; ++kill) {
        const ino_t before = fileNumber("dealers.dat");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(chunk);
        const bool saved = waitForASave(before);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(delays)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(saved) << "the saving process made no save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed on its own";
        ASSERT_TRUE(std::filesystem::is_regular_file("dealers.dat")) << "after kill " << kill;
        ASSERT_TRUE(isWholeDealerFile(test::fileBytes("dealers.dat"))) << "after kill " << kill;
    }
}

TEST(ReplaceFile, AProcessKilledAnywhereInASaveLeavesAWholeFile) {
    killDuringSaves(0, 16, 3000);
}

// A file of a long-lived game: a save takes long enough for a kill to land
// in the middle of the copy far more often.
TEST(ReplaceFile, AProcessKilledAnywhereInASaveOfALargeFileLeavesAWholeFile) {
    killDuringSaves(5000, 4096, 10000);
}

}  // namespace
}  // namespace contraband
