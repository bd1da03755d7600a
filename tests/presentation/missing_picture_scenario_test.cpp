// A picture missing from the game folder: the game stops with a report the
// player can read, whatever colours were in force when it happened.

#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace contraband::test {
namespace {

// The report stands in cells of colour 0; it can be read when the text colour
// shows as another colour than colour 0 does.
bool legible(const RunResult& run) {
    const int ink = int(run.dump["textColour"].number());
    for (int c = 0; c < 3; ++c)
        if (run.palette[std::size_t(ink * 3 + c)] != run.palette[std::size_t(c)]) return true;
    return false;
}

TEST(MissingPicture, TheReportIsLegibleAfterABlackOut) {
    const struct {
        const char* missing;
        std::string keys;  // the keys that reach the picture; one more answers the report
        int reportRow;
    } cases[] = {
        // The main menu blacks out the colour table before its picture.
        {"main.000", "xx", 2},
        // So does a market, after the city's picture has been in full view.
        {"drugs.000", "xxssmith\\ryd", 2},
        // The colour table of the title is read before anything was blacked out.
        {"misc.plt", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        GameFolder folder;
        folder.remove(c.missing);
        const RunResult run = runScript(folder, c.keys + "z");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.exit(), "error");
        EXPECT_EQ(run.stderrText, std::string("contraband: cannot read ") + c.missing +
                                      ": No such file or directory\n");
        EXPECT_EQ(run.row(c.reportRow), "File not found" + std::string(26, ' '));
        EXPECT_EQ(run.row(c.reportRow + 1),
                  "Hit any key to return to system" + std::string(9, ' '));
        EXPECT_TRUE(legible(run)) << run.screen();
        EXPECT_EQ(run.dump["cursor"][0].number(), c.reportRow + 2) << "the key was waited for";
    }
}

}  // namespace
}  // namespace contraband::test
