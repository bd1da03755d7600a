/*
 * These tests save dealers through rewriteDealerFile into a real game folder, then check the bytes
 * of dealers.dat, the screen, the colour table and stderr. The first argument of RegistryGame is
 * what dealers.dat holds before the save, and the optional second is the keys the player will
 * press. With no keys left, a wait for a key ends the run, which lets a test look at the screen
 * while a message is still up. Failures come from a FileOps passed in, from a folder in the file's
 * place, or from removing the file.
 */
#include "registry/dealer_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "registry/dealer_record.h"
#include "registry/rank_code.h"
#include "registry_fixture.h"

namespace contraband {
namespace {

using test::paddedRow;
using test::RegistryGame;

// The records of the file, with a check that each line ends in CR LF.
std::vector<DealerRecord> crlfRecords(const std::string& contents) {
    std::vector<DealerRecord> records;
    std::size_t start = 0;
    while (start < contents.size()) {
        const std::size_t end = contents.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        // EXPECT_NE only records the failure, so the loop has to leave here: npos + 2 wraps round
        // to 1, and the search would start again from there without end.
        if (end == std::string::npos) break;
        records.push_back(readDealerRecord(contents.substr(start, end - start)));
        // Stepping over both bytes makes start equal the size after a proper last line. For a file
        // holding only "A","1",1 and its line end, end is 9 and start becomes 11, the size.
        start = end + 2;
    }
    return records;
}

TEST(RewriteDealerFile, EachSaveAddsOneRecordOnTop) {
    RegistryGame game("");
    EXPECT_TRUE(rewriteDealerFile(game.g, "JOHN", "a", 100));
    const std::string first = game.dealers();
    EXPECT_TRUE(rewriteDealerFile(game.g, "JOHN", "b", -5));
    const std::string both = game.dealers();

    // Comparing the whole of the first file as a suffix covers its bytes and its line end, not
    // only the fields that parse.
    EXPECT_TRUE(both.ends_with(first)) << "the older record is not kept as it was";
    const std::vector<DealerRecord> records = crlfRecords(both);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "JOHN");
    EXPECT_EQ(records[0].money, -5);
    EXPECT_EQ(rankLetterOf(records[0].rankCode), "b");
    EXPECT_EQ(rankLetterOf(records[1].rankCode), "a");
    EXPECT_EQ(records[1].money, 100);
    for (const DealerRecord& record : records) EXPECT_EQ(record.rankCode.size(), 51u);
    // Both codes are for the same name, yet their first ten characters must differ, so a code with
    // a fixed opening fails here.
    EXPECT_NE(records[0].rankCode.substr(0, 10), records[1].rankCode.substr(0, 10));
    EXPECT_FALSE(game.folder.exists("temp.dat"));
    EXPECT_TRUE(game.blackedOut()) << "a save blacks out the colour table";
}

TEST(RewriteDealerFile, KeepsEveryOldByteBelowTheNewRecord) {
    // old is the file before the save, and below is what must follow the new record's line end.
    // The two differ only for a last line with no line end at all, which gains CR LF so that it
    // stays a line of its own; a lone LF at the end already counts and is left alone.
    struct Case {
        std::string old, below;
    };
    // These bytes are not valid UTF-8, so a save that converted the text instead of copying it
    // would change them.
    const std::string highBytes = "\"OLD\",\"\x80\xfe\xc3\xa9\",7\r\n";
    for (const Case& c :
         {Case{highBytes, highBytes}, Case{"\r\n\r\n", "\r\n\r\n"},
          Case{"hand made, \"text\"\r\n", "hand made, \"text\"\r\n"},
          Case{"lone LF\nlone CR\rend\r\n", "lone LF\nlone CR\rend\r\n"},
          Case{"no line end", "no line end\r\n"}, Case{"ends in LF\n", "ends in LF\n"}}) {
        RegistryGame game(c.old);
        ASSERT_TRUE(rewriteDealerFile(game.g, "NEW", "c", 1));
        const std::string contents = game.dealers();
        // The new record is on top and holds no line end itself, so the first CR LF closes it even
        // when the old file begins with blank lines.
        const std::size_t firstLineEnd = contents.find("\r\n");
        ASSERT_NE(firstLineEnd, std::string::npos);
        EXPECT_EQ(readDealerRecord(contents.substr(0, firstLineEnd)).name, "NEW");
        EXPECT_EQ(contents.substr(firstLineEnd + 2), c.below) << c.old;
    }
}

// Makes the last step of a save fail, as on a disk gone read-only.
class RenameFails final : public FileOps {
  public:
    // Only this step is overridden, so the scratch file is really written before the failure, and
    // the later check that temp.dat is gone tests the clean-up. The errno set here supplies the
    // end of the expected reason.
    int rename(const char*, const char*) override {
        errno = EROFS;
        return -1;
    }
};

// The two cases fail at opposite ends of a save: a folder named dealers.dat stops it at the
// reading, the failing rename at the very last step.
TEST(RewriteDealerFile, AFailedSaveSaysSoAndWaitsForAKey) {
    const std::string old = "\"OLD\",\"code\",5\r\n";
    for (const bool folderInTheWay : {false, true}) {
        const std::string reason = folderInTheWay ? "reading dealers.dat: it is a folder"
                                                  : "replacing dealers.dat: Read-only file system";
        RegistryGame game(old);
        if (folderInTheWay) {
            game.folder.remove("dealers.dat");
            std::filesystem::create_directory("dealers.dat");
        }
        game.g.console.text.setTextWindow(1, 25);
        game.g.console.text.printText("Saving your dealer...", true);
        RenameFails renameFails;
        testing::internal::CaptureStderr();
        // No keys were given, so a true result means that the save stopped to wait for one, with
        // its message still on the screen for the checks below.
        EXPECT_TRUE(game.runUntilKeysRunOut(
            [&] { rewriteDealerFile(game.g, "JOHN", "b", 10, renameFails); }));
        const std::string stderrText = testing::internal::GetCapturedStderr();

        EXPECT_EQ(game.row(1), paddedRow("Saving your dealer..."));
        EXPECT_EQ(game.row(3), paddedRow("YOUR DEALER WAS NOT SAVED!"));
        // The row holds 40 characters. The rename reason has 44 and is cut there, while stderr
        // must carry it in full.
        EXPECT_EQ(game.row(4), paddedRow(reason).substr(0, 40));
        EXPECT_EQ(game.g.display.colourTable[15], (Rgb{63, 63, 63})) << "the message is unseen";
        EXPECT_NE(stderrText.find(reason), std::string::npos) << stderrText;
        EXPECT_FALSE(game.folder.exists("temp.dat"));
        if (!folderInTheWay) {
            EXPECT_EQ(game.dealers(), old);
        }
    }
}

// One key gets past the message. The caller then finds the same blacked-out colours as after a
// good save, and only the false result tells the two apart.
TEST(RewriteDealerFile, AFailedSaveGoesOnAfterTheKeyAsASaveWould) {
    RegistryGame game("", "x");
    RenameFails renameFails;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rewriteDealerFile(game.g, "JOHN", "b", 10, renameFails));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game.platform.keysExhausted());
    EXPECT_TRUE(game.blackedOut());
    EXPECT_EQ(game.dealers(), "");
}

// A missing file is not treated as a failed save that returns false: it ends the whole session
// with an error. The error text names no file, so stderr has to.
TEST(DealerFile, AMissingFileStopsTheProgram) {
    RegistryGame game("");
    game.folder.remove("dealers.dat");
    testing::internal::CaptureStderr();
    const Ending end = game.play([&] { rewriteDealerFile(game.g, "JOHN", "a", 100); });
    EXPECT_EQ(end.kind, Ending::Kind::Error) << "a save without a dealer file went on";
    EXPECT_EQ(end.error, "File not found");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dealers.dat"), std::string::npos);
    EXPECT_FALSE(game.folder.exists("dealers.dat")) << "the program never makes the file";
}

}  // namespace
}  // namespace contraband
