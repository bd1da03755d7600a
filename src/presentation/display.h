#pragma once
// The one display of the run: the 320x200 screen with its colour table, the
// text screen of the closing mode, and the text cursor, window and colour.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/key_wait.h"

namespace contraband {

enum class ScreenMode { Text, Graphics320, Graphics640 };

struct TextWindow {
    int top = 1;
    int bottom = 24;
    bool operator==(const TextWindow&) const = default;
};

// The four rows under a city's picture where its menus, dialogs and messages talk.
inline constexpr TextWindow kDialogWindow{21, 24};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kScreenBytes = kScreenWidth * kScreenHeight;
inline constexpr int kTextRows = 25;
inline constexpr int kGraphicsColumns = 40;
inline constexpr int kWideColumns = 80;
inline constexpr int kTextScreenBytes = kWideColumns * kTextRows * 2;

struct Display {
    ScreenMode mode = ScreenMode::Text;
    std::array<std::uint8_t, kScreenBytes> pixels{};
    std::array<Rgb, 256> colourTable{};
    // Cells of character code and attribute, 80 x 25 (40 x 25 uses the first half of each row).
    std::array<std::uint8_t, kTextScreenBytes> textScreen{};
    int textColumns = kWideColumns;
    int cursorRow = 1;
    int cursorColumn = 1;
    TextWindow textWindow;
    int textColour = 7;
    // The key boxes of the picture on show, or of the panel open over it.
    std::vector<KeyBox> keyBoxes;

    std::uint8_t& pixel(int x, int y) { return pixels[std::size_t(y * kScreenWidth + x)]; }
};

// Where the cell (row, column) of the text screen starts: its character, then its attribute.
inline std::size_t textCellOffset(int row, int column) {
    return static_cast<std::size_t>(((row - 1) * kWideColumns + (column - 1)) * 2);
}

// Colour entries as consecutive red, green, blue bytes, the way frames and files
// hold a colour table; entries past `entries` stay black.
std::array<std::uint8_t, 768> packColours(std::span<const Rgb> entries);

// The standard VGA colour table of the 256-colour mode.
const std::array<Rgb, 256>& defaultColourTable();
// The sixteen colours of the text mode, as 6-bit components.
const std::array<Rgb, 16>& textModeColours();

}  // namespace contraband
