// The picture's size on windows of every shape, for each way of scaling it
// (the page's scaling.js gives the same sizes).

#include "platform/scaling.h"

#include <gtest/gtest.h>

namespace contraband {
namespace {

// A window area, a source width and the size expected for them; the source is 200 rows high in
// each call below.
struct Case {
    int areaWidth;
    int areaHeight;
    int sourceWidth;
    // Width and height, then the whole multiples across and down: {1280, 1000, 4, 5} is 320 * 4 by
    // 200 * 5.
    PictureSize size;
};

// In 1920x1080, 4 by 5 gives 1280:1000 = 1.28, nearer to 1.33 than the 1.6 of 5 by 5. The
// multiples do not go below 1, so a 300x150 area still gets 320x200, larger than itself.
TEST(Scaling, WholeMultiplesAreAsLargeAsFitAndAsNearFourToThreeAsWholeNumbersGo) {
    const Case cases[] = {
        {1600, 1200, 320, {1600, 1200, 5, 6}}, {1920, 1080, 320, {1280, 1000, 4, 5}},
        {960, 720, 320, {960, 600, 3, 3}},  // the default window: 4:3 needs 3.6 rows
        {960, 1200, 320, {960, 800, 3, 4}},    {300, 150, 320, {320, 200, 1, 1}},
        {1920, 1080, 640, {1280, 1000, 2, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pictureSize(Scaling::Integer, c.sourceWidth, 200, c.areaWidth, c.areaHeight),
                  c.size)
            << c.areaWidth << "x" << c.areaHeight;
        EXPECT_FALSE(needsSmoothStep(Scaling::Integer, c.sourceWidth, 200, c.size));
    }
}

// The height limits 1280x632: 632 * 4 / 3 is cut to 842. The multiples are those that fit whole,
// 842 / 320 = 2 and 632 / 200 = 3, but at least 1, as 133x100 shows.
TEST(Scaling, SharpAndNearestFillTheLargestFourToThreeAreaSharpStepsUpByWholeMultiplesFirst) {
    const Case cases[] = {
        {1280, 632, 320, {842, 632, 2, 3}},    {960, 720, 320, {960, 720, 3, 3}},
        {1920, 1080, 320, {1440, 1080, 4, 5}}, {1600, 1200, 320, {1600, 1200, 5, 6}},
        {200, 100, 320, {133, 100, 1, 1}},     {1920, 1080, 640, {1440, 1080, 2, 5}},
    };
    for (const Case& c : cases) {
        const PictureSize sharp =
            pictureSize(Scaling::Sharp, c.sourceWidth, 200, c.areaWidth, c.areaHeight);
        EXPECT_EQ(sharp, c.size) << c.areaWidth << "x" << c.areaHeight;
        // Nearest reaches the same outer size in one step, so its multiples stay 1.
        const PictureSize exact{c.size.width, c.size.height, 1, 1};
        EXPECT_EQ(pictureSize(Scaling::Nearest, c.sourceWidth, 200, c.areaWidth, c.areaHeight),
                  exact);
    }
    // 200 * 3 is 600 rows, short of 720, so a smooth stretch remains; 200 * 6 meets 1200 exactly.
    EXPECT_TRUE(needsSmoothStep(Scaling::Sharp, 320, 200, {960, 720, 3, 3}));
    EXPECT_FALSE(needsSmoothStep(Scaling::Sharp, 320, 200, {1600, 1200, 5, 6}));
    EXPECT_FALSE(needsSmoothStep(Scaling::Nearest, 320, 200, {960, 720, 1, 1}));
}

TEST(Scaling, NamesReadBackAndNothingElseIsAScaling) {
    for (Scaling scaling : {Scaling::Sharp, Scaling::Integer, Scaling::Nearest})
        EXPECT_EQ(scalingNamed(scalingName(scaling)), scaling);
    // Names are matched with their case.
    EXPECT_FALSE(scalingNamed("Sharp"));
    EXPECT_FALSE(scalingNamed(""));
}

}  // namespace
}  // namespace contraband
