// The picture in the window scaled by whole multiples: every pixel of the game's
// screen is the same block of window pixels.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scaling.h"
#include "windowed_game.h"

namespace contraband::test {
namespace {

Area wholeMultiplesArea(int width, int height) {
    const PictureSize size = pictureSize(Scaling::Integer, 320, 200, width, height);
    return {(width - size.width) / 2, (height - size.height) / 2, size.width, size.height};
}

TEST(WindowScaling, WholeMultiplesShowEveryPixelAsTheSameBlock) {
    if (!canDriveWindows()) GTEST_SKIP() << "xvfb-run, xdotool, xauth or ImageMagick missing";
    GameFolder folder;
    WindowedGame game(folder, "SDL_AUDIODRIVER=dummy", "--scaling integer");
    ASSERT_TRUE(game.waitForWindow()) << "no window appeared";
    const RunResult title = runScript(folder, "");
    ASSERT_EQ(game.differingPixelsOnceSettled(title, wholeMultiplesArea), 0);
    const auto shot = game.screenshot();
    ASSERT_TRUE(shot);
    // The default window, 960x720: three by three, where 4:3 would need 3.6 rows.
    const Area area = wholeMultiplesArea(shot->width, shot->height);
    ASSERT_EQ(area.width, 960);
    ASSERT_EQ(area.height, 600);
    int uneven = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const auto at = [&](int px, int py) {
                return &shot->rgb[std::size_t(((area.y + py) * shot->width + area.x + px) * 3)];
            };
            if (!std::equal(at(x, y), at(x, y) + 3, at(x - x % 3, y - y % 3))) ++uneven;
        }
    }
    EXPECT_EQ(uneven, 0) << "window pixels unlike the rest of their game pixel's block";
    game.requestQuit();
    EXPECT_EQ(game.waitForExit(5), 0);
}

}  // namespace
}  // namespace contraband::test
