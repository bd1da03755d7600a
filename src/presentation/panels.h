#pragma once
// Rectangles of screen pixels kept in memory and drawn over other screens.

#include <cstdint>
#include <vector>

#include "presentation/display.h"

namespace contraband {

// Corner pixels of a rectangle, both included.
struct Rect {
    int x1, y1, x2, y2;
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};

struct Point {
    int x, y;
};

struct Panel {
    explicit Panel(int size) : capacity(size) { pixels.reserve(std::size_t(size)); }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row from the top
    std::vector<KeyBox> keyBoxes;      // from the panel's top-left corner
    std::vector<KeyBox> covered;       // saveUnder: the screen's boxes while a panel is up
    int capacity;
};

// The buffers that live for the whole run.
struct Panels {
    Panel panelBufferA{16000};  // titleArtA during the title, then travelPanel
    Panel panelBufferB{16000};  // titleArtB during the title, then helpPanel
    Panel panelBufferC{4000};   // quitPanel, for the whole run
    Panel saveUnder{16000};     // what lies under the panel on show
};

// Where every panel is cut from "misc", where it is drawn, and what is saved under it.
struct PanelPlace {
    Rect grab;
    Point drawAt;
    Rect saved;  // the screen rectangle kept in saveUnder while the panel is up
};

namespace panel_places {
inline constexpr Rect kTitleArtA{10, 115, 235, 148};
inline constexpr Point kTitleArtAAt{80, 155};
inline constexpr Rect kTitleArtB{13, 157, 136, 190};
inline constexpr Point kTitleArtBAt{185, 155};
inline constexpr PanelPlace kQuit{{176, 161, 288, 188}, {102, 60}, {102, 60, 214, 87}};
inline constexpr PanelPlace kTravel{{4, 5, 145, 92}, {90, 50}, {90, 50, 231, 137}};
// The help panel's saved rectangle reaches 26 rows below the panel itself.
inline constexpr PanelPlace kHelp{{159, 4, 316, 72}, {80, 40}, {80, 40, 237, 134}};
}  // namespace panel_places

void grabPanel(Display& display, Panel& buffer, Rect rect);
void drawPanel(Display& display, const Panel& buffer, Point at);

// A panel over the screen: what it covers is kept in `saveUnder` and put back
// when it closes, so the picture under it never has to be loaded again. While
// it is up, its own key boxes are the only ones on show.
void openPanel(Display& display, Panel& saveUnder, const Panel& panel, const PanelPlace& place);
void closePanel(Display& display, const Panel& saveUnder, const PanelPlace& place);

}  // namespace contraband
