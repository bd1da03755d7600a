#pragma once
// Picture, colour-table and text-screen files, and the ways of showing them.
// Every operation takes its base name from the game's `pictureName`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_read.h"
#include "presentation/console.h"
#include "presentation/display.h"
#include "presentation/key_boxes.h"

namespace contraband {

inline constexpr int kImageHeaderBytes = 7;
// A header and at most 65,535 data bytes; the rest of a larger file is never
// used, so a picture of more than this is no picture.
inline constexpr FileKind kPictureFile{"picture", std::size_t(1) << 20};

// The interface's colour entries, 0 to 33: the fade brings them in one by one,
// a pause of kFadeStepRounds after each, and leaves entry 15 as it was.
inline constexpr int kInterfaceColours = 34;
inline constexpr int kFadeSkippedEntry = 15;
inline constexpr int kFadeSteps = kInterfaceColours - 1;
inline constexpr long kFadeStepRounds = 110;

// The data bytes of the game folder's file `fileName`: as many as the header's length field gives,
// or as many as the file holds if it is shorter. A missing or unreadable file stops the program,
// naming the file and the reason on stderr.
std::vector<std::uint8_t> readImageData(Console& console, const std::string& fileName);

class Pictures {
  public:
    Pictures(Console& console, const std::string& pictureName);

    void blackoutPalette();
    void showPicture();
    void applyPalette();
    void showPaletteThenPicture();
    void showPictureWithPalette();
    void fadeInPalette();
    void showTextScreen();

    // The picture's data, read once, for drawing at several start positions.
    std::vector<std::uint8_t> loadPicture();
    // Data byte i goes to screen position `position` + i; bytes past the screen are lost.
    void drawPictureAt(const std::vector<std::uint8_t>& data, int position);
    void showPictureAt(int position) { drawPictureAt(loadPicture(), position); }

  private:
    void loadPaletteBytes();
    const std::vector<KeyBox>& keyBoxesOf(const std::string& picture);
    void setColourEntryFromPixels(int index);

    Console& console_;
    Display& display_;
    const std::string& pictureName_;
    std::optional<KeyBoxTable> keyBoxes_;  // read at the first picture shown
};

}  // namespace contraband
