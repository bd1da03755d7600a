// The log of frames a scripted run shows: a frame's hash is its own, whatever
// came before it, and the log reads as text.

#include "headless/frame_log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "headless/headless_platform.h"

namespace contraband {
namespace {

struct Picture {
    int width = 320;
    int height = 200;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(64000, 1);
    std::vector<std::uint8_t> palette = std::vector<std::uint8_t>(768, 0);
    Frame frame() const { return {width, height, pixels.data(), palette.data()}; }
};

std::uint64_t hashShownAlone(const Picture& picture) {
    HeadlessPlatform fresh({}, 0);
    fresh.present(picture.frame());
    return fresh.presentedFrames().at(0).hash;
}

// A fade's steps change only colours, and the picture's hash is kept between
// them: each frame must still hash as if it had been shown first.
TEST(FrameLog, EachFrameHashesAsItselfWhateverCameBefore) {
    const Picture first;
    Picture faded = first;
    faded.palette[3] = 63;
    Picture drawn = faded;
    drawn.pixels[63999] = 7;
    Picture drawnFaded = drawn;
    drawnFaded.palette[3] = 0;  // the colours of `first` over the pixels of `drawn`
    Picture wide = first;
    wide.width = 640;
    wide.height = 100;  // the same bytes in another shape
    Picture text = wide;
    text.pixels.resize(128000, 1);
    text.height = 200;
    const std::vector<const Picture*> shown = {&first, &faded, &drawn, &drawnFaded,
                                               &first, &wide,  &text,  &first};

    HeadlessPlatform platform({}, 0);
    for (const Picture* picture : shown) platform.present(picture->frame());
    const std::vector<PresentedFrame>& log = platform.presentedFrames();
    ASSERT_EQ(log.size(), shown.size());
    std::set<std::uint64_t> distinct;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(log[i].hash, hashShownAlone(*shown[i])) << "frame " << i;
        distinct.insert(log[i].hash);
    }
    EXPECT_EQ(distinct.size(), 6u);  // `first` comes three times
}

TEST(FrameLog, EveryByteAndTheLengthCount) {
    const std::vector<std::uint8_t> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::set<std::uint64_t> hashes;
    hashes.insert(hashBytes(nine));
    for (std::size_t i = 0; i < nine.size(); ++i) {  // a whole word, then the tail's byte
        std::vector<std::uint8_t> changed = nine;
        changed[i] ^= 0x80;
        hashes.insert(hashBytes(changed));
    }
    std::vector<std::uint8_t> longer = nine;
    longer.push_back(0);  // a zero in the tail: the same words, one byte more
    hashes.insert(hashBytes(longer));
    hashes.insert(hashBytes({}));
    hashes.insert(hashBytes(std::vector<std::uint8_t>(1, 0)));
    hashes.insert(hashBytes(nine, 1));  // another seed
    EXPECT_EQ(hashes.size(), nine.size() + 5);
}

TEST(FrameLog, TextHoldsAMomentInMicrosecondsAndSixteenHexDigitsALine) {
    const std::vector<PresentedFrame> frames = {{0, 0xAB}, {0.01375, 0x0123456789ABCDEFULL}};
    EXPECT_EQ(frameLogText(frames), "0 00000000000000ab\n13750 0123456789abcdef\n");
    EXPECT_EQ(frameLogText({}), "");
}

}  // namespace
}  // namespace contraband
