// F12's pictures: each a new file in the game's own screenshots folder, never
// written through a link nor over anything that stands there.

#include "app/screenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/scenario.h"

namespace fs = std::filesystem;

namespace contraband {
namespace {

// A plain picture in a single colour. The frame holds bare pointers into these vectors, so the
// Picture must outlive every use of its frame.
struct Picture {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(320 * 200, 7);
    std::vector<std::uint8_t> palette = std::vector<std::uint8_t>(768, 40);
    Frame frame() const { return {320, 200, pixels.data(), palette.data()}; }
};

TEST(Screenshots, EachIsANewFileNeverThroughALinkNorOverAnother) {
    test::GameFolder folder;
    const fs::path shots = folder.path() / kScreenshotFolder;
    fs::create_directory(shots);
    folder.write("elsewhere", "not the game's");
    // Three names are taken in three ways: a link to a real file, a dangling link and a folder.
    // The dangling one matters because fs::exists follows links and would report that name as
    // free.
    fs::create_symlink(folder.path() / "elsewhere", shots / "contraband-0001.png");
    fs::create_symlink(folder.path() / "nothing", shots / "contraband-0002.png");
    fs::create_directory(shots / "contraband-0003.png");
    const Picture picture;
    const ScreenshotSaved saved = saveScreenshot(folder.path(), picture.frame());
    EXPECT_EQ(saved.path, shots / "contraband-0004.png") << saved.reason;
    // symlink_status looks at the entry itself, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shots / "contraband-0004.png")));
    EXPECT_EQ(folder.read("elsewhere"), "not the game's");
    EXPECT_FALSE(fs::exists(folder.path() / "nothing"));
}

TEST(Screenshots, AScreenshotsFolderThatIsALinkIsRefusedSayingWhy) {
    test::GameFolder folder;
    const fs::path elsewhere = folder.runFolder() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path shots = folder.path() / kScreenshotFolder;
    for (const fs::path& target : {elsewhere, folder.runFolder() / "nothing"}) {
        // Removes the link of the previous pass and not what it points to. On the first pass
        // nothing is there, which fs::remove accepts without an error.
        fs::remove(shots);
        fs::create_symlink(target, shots);
        const Picture picture;
        const ScreenshotSaved saved = saveScreenshot(folder.path(), picture.frame());
        EXPECT_FALSE(saved.path);
        EXPECT_EQ(saved.reason,
                  shots.string() + " is a link; screenshots are saved only in a folder of its own");
        // The refusal must come before anything is written or created through the link, whether
        // its target exists or not.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        EXPECT_FALSE(fs::exists(folder.runFolder() / "nothing"));
    }
    fs::remove(shots);
    // An ordinary file in the folder's place is not reported as a link; the reason carries the
    // system's own error text instead.
    folder.write(kScreenshotFolder, "a file");
    const Picture picture;
    const ScreenshotSaved saved = saveScreenshot(folder.path(), picture.frame());
    EXPECT_EQ(saved.reason, "opening " + shots.string() + ": Not a directory");
}

}  // namespace
}  // namespace contraband
