/*
 * Loads pictures, colour tables and a text screen from files into the display, and has the
 * narrator describe them. Data bytes go straight to pixels or cells. Colour tables are also
 * written to the pixels and read back from there, so the order of palette and picture decides what
 * remains on the screen.
 */
#include "presentation/pictures.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/file_read.h"

namespace contraband {

std::vector<std::uint8_t> readImageData(Console& console, const std::string& fileName) {
    const FileRead read = readWholeFile(console.gameFile(fileName), kPictureFile);
    // A name that cannot be read (a folder, a device) is as good as missing.
    if (!read.bytes)
        stopWithError(console, "File not found", "cannot read " + fileName + ": " + read.reason);
    // Reached only with bytes in hand: the code relies on stopWithError not returning.
    const std::string& bytes = *read.bytes;
    if (bytes.size() < std::size_t(kImageHeaderBytes)) return {};
    // The length is stored low byte first: 0 and 250 give 250 * 256 = 64000. substr stops at the
    // end of the file if it holds less.
    const auto length = std::size_t(std::uint8_t(bytes[5]) | (std::uint8_t(bytes[6]) << 8));
    const auto data = std::string_view(bytes).substr(kImageHeaderBytes, length);
    return {data.begin(), data.end()};
}

// The name is kept by reference, so a change to the caller's string selects the next picture, and
// that string must outlive this object.
Pictures::Pictures(Console& console, const std::string& pictureName)
    : console_(console), display_(console.text.display()), pictureName_(pictureName) {}

void Pictures::blackoutPalette() {
    display_.colourTable.fill(Rgb{});
}

void Pictures::showPicture() {
    drawPictureAt(loadPicture(), 0);
    display_.keyBoxes = keyBoxesOf(pictureName_);
}

// Without the file the pictures are still shown, only without boxes to press.
const std::vector<KeyBox>& Pictures::keyBoxesOf(const std::string& picture) {
    constexpr FileKind kKeyBoxFile{"key box file", 64 * 1024};
    // An empty optional means not read yet. A failed read stores a table too, so the file is tried
    // and its problem reported once per object.
    if (!keyBoxes_) {
        const FileRead read = readWholeFile(console_.gameFile(kKeyBoxFileName), kKeyBoxFile);
        if (!read.bytes && !read.missing())
            std::fprintf(stderr, "contraband: %s: %s; the pictures have no boxes to press\n",
                         kKeyBoxFileName, read.reason.c_str());
        keyBoxes_ = parseKeyBoxes(read.bytes.value_or(""));
    }
    // Static, because the function returns a reference that must outlast the call.
    static const std::vector<KeyBox> kNone;
    const auto found = keyBoxes_->find(picture);
    return found == keyBoxes_->end() ? kNone : found->second;
}

std::vector<std::uint8_t> Pictures::loadPicture() {
    std::vector<std::uint8_t> data = readImageData(console_, pictureName_ + ".000");
    console_.narrator.describe(pictureName_);
    return data;
}

void Pictures::drawPictureAt(const std::vector<std::uint8_t>& data, int position) {
    // A negative position starts at the first pixel. One past the end becomes kScreenBytes, which
    // leaves no room and copies nothing.
    const std::size_t start = std::size_t(std::clamp(position, 0, kScreenBytes));
    const std::size_t count = std::min(data.size(), kScreenBytes - start);
    std::copy_n(data.begin(), count, display_.pixels.begin() + start);
}

// The colour table travels through the top of the screen: the file's bytes are
// written to the first pixels and the entries are read back from there.
void Pictures::loadPaletteBytes() {
    const std::vector<std::uint8_t> data = readImageData(console_, pictureName_ + ".plt");
    drawPictureAt(data, 0);
}

void Pictures::setColourEntryFromPixels(int index) {
    const auto& p = display_.pixels;
    const auto i = std::size_t(index);
    // Entry i takes pixels 3i to 3i + 2, so entry 10 reads 30, 31 and 32. The mask keeps each part
    // within 0 to 63.
    display_.colourTable[i] = {std::uint8_t(p[3 * i] & 63), std::uint8_t(p[3 * i + 1] & 63),
                               std::uint8_t(p[3 * i + 2] & 63)};
}

void Pictures::applyPalette() {
    loadPaletteBytes();
    for (int i = 0; i < 256; ++i) setColourEntryFromPixels(i);
}

void Pictures::showPaletteThenPicture() {
    // The palette goes first, as its bytes land on the first pixels and the picture then covers
    // them.
    applyPalette();
    showPicture();
}

void Pictures::showPictureWithPalette() {
    blackoutPalette();
    showPicture();
    // Here the picture is drawn first, so its top rows are set aside while the palette bytes pass
    // through. 256 entries take 768 pixels, which fit in four rows.
    std::array<std::uint8_t, 4 * kScreenWidth> topRows;
    std::copy_n(display_.pixels.begin(), topRows.size(), topRows.begin());
    applyPalette();
    std::copy(topRows.begin(), topRows.end(), display_.pixels.begin());
}

void Pictures::fadeInPalette() {
    loadPaletteBytes();
    // The entries are read one by one between pauses, so the first 3 * 34 = 102 pixels must keep
    // the file's bytes until the loop ends.
    for (int i = 0; i < kInterfaceColours; ++i) {
        if (i == kFadeSkippedEntry) continue;
        setColourEntryFromPixels(i);
        console_.tones.pause(kFadeStepRounds);
    }
}

void Pictures::showTextScreen() {
    const std::vector<std::uint8_t> data = readImageData(console_, "outro2.000");
    // Bounded by both sizes: a short file leaves the remaining cells as they were, and a long one
    // is cut.
    const std::size_t count = std::min(data.size(), display_.textScreen.size());
    std::copy_n(data.begin(), count, display_.textScreen.begin());
    console_.narrator.describeTextScreen(display_);
}

}  // namespace contraband
