// Files the game reads that are no files at all, or files without end: a device
// that never ends, a pipe that nobody writes, a file of the system, a file far
// too large. Each gives one line naming the file and the reason, at once; a
// file named on the command line ends the run with status 2.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "replay/recording.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace contraband::test {
namespace {

// `timeout` turns a run that waits for ever into status 124.
const std::string kBounded = "timeout 10";

struct Unending {
    std::string path;
    std::string reason;  // what the one line says after the file's name
};

// Files of every bad kind, made in `folder` where they need making; the sparse
// file says it holds `tooLarge` bytes without taking the disk.
std::vector<Unending> unendingFiles(const fs::path& folder, std::uintmax_t tooLarge) {
    fs::create_directories(folder);
    const fs::path pipe = folder / "pipe";
    if (!fs::exists(pipe)) ::mkfifo(pipe.c_str(), 0600);
    const fs::path large = folder / "large";
    { std::ofstream(large.string()).put('x'); }
    fs::resize_file(large, tooLarge);
    return {{"/dev/zero", "it is a device, not a file"},
            {pipe.string(), "it is a pipe, not a file"},
            {"/proc/self/status",
             "its length is not known beforehand (a file of the system, as in /proc)"},
            {folder.string(), "it is a folder"},
            {large.string(), ""}};
}

void expectOneLine(const ProgramRun& run, const std::string& start, const std::string& reason) {
    EXPECT_TRUE(run.stderrText.starts_with(start)) << run.stderrText;
    if (!reason.empty()) {
        EXPECT_EQ(run.stderrText, start + reason + "\n");
    }
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
}

TEST(FilesWithoutEnd, AKeyScriptIsRefusedInOneLineWithStatus2) {
    GameFolder folder;
    for (const Unending& file : unendingFiles(folder.runFolder() / "files", 17u << 20)) {
        SCOPED_TRACE(file.path);
        const ProgramRun run =
            runProgram(folder, "--headless --keys @" + shellQuote(file.path), kBounded);
        EXPECT_EQ(run.status, 2);
        expectOneLine(run, "contraband: cannot read the key script " + file.path + ": ",
                      file.reason);
    }
}

TEST(FilesWithoutEnd, ARecordingIsRefusedInOneLineWithStatus2) {
    GameFolder folder;
    for (const Unending& file :
         unendingFiles(folder.runFolder() / "files", kRecordingFileKind.mostBytes + 1)) {
        SCOPED_TRACE(file.path);
        const ProgramRun run =
            runProgram(folder, "--headless --replay " + shellQuote(file.path), kBounded);
        EXPECT_EQ(run.status, 2);
        expectOneLine(run, "contraband: cannot read the recording " + file.path + ": ",
                      file.reason);
    }
}

// The dealer file and the pictures are the game folder's: a run that meets one
// stops as on a missing file, with status 1 and one line on stderr.
TEST(FilesWithoutEnd, TheDealerFileOrAPictureStopsTheGameInOneLine) {
    for (const char* name : {"dealers.dat", "hi.000", "hi.plt"}) {
        GameFolder scratch;
        for (const Unending& file : unendingFiles(scratch.runFolder() / "files", 65u << 20)) {
            SCOPED_TRACE(std::string(name) + " as " + file.path);
            GameFolder folder;
            folder.remove(name);
            fs::create_symlink(file.path, folder.path() / name);
            // The best dealer's screen reads the dealer file, then its picture.
            const ProgramRun run = runProgram(folder, "--headless --keys xxbz", kBounded);
            EXPECT_EQ(run.status, 1);
            expectOneLine(run, std::string("contraband: cannot read ") + name + ": ", file.reason);
        }
    }
}

TEST(FilesWithoutEnd, AMissingDealerFileOrAFolderInItsPlaceIsOneMessage) {
    for (const bool folderInItsPlace : {false, true}) {
        GameFolder folder;
        folder.remove("dealers.dat");
        if (folderInItsPlace) fs::create_directory(folder.path() / "dealers.dat");
        const ProgramRun run = runProgram(folder, "--headless --keys xxbz", kBounded);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.stderrText,
                  std::string("contraband: cannot read dealers.dat: ") +
                      (folderInItsPlace ? "it is a folder" : "No such file or directory") + "\n");
    }
}

}  // namespace
}  // namespace contraband::test
