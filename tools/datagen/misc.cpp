// The picture the title art and the city screen's panels are cut from. It is
// never shown whole, and uses the shared colours only, so the pieces look the
// same over whichever picture they are drawn on.

#include "palette.h"
#include "pictures.h"
#include "presentation/panels.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

namespace places = contraband::panel_places;
using contraband::Rect;

// The game's name; shown alone on a black screen, so its background stays black.
void drawTitleArtA(Canvas& c, Rect r) {
    const int centre = (r.x1 + r.x2 + 1) / 2;
    drawTitle(c, centre, r.y1 + 2, "CONTRABAND",
              {.scaleX = 2,
               .scaleY = 3,
               .fill = goldGradient(r.y1 + 2, 24),
               .outline = ui::kTitleOutline,
               .shadow = ui::kPanelDark,
               .spacing = 5});
    const Ramp gold{ui::kGoldFirst, ui::kGoldSteps};
    for (int x = r.x1 + 8; x <= r.x2 - 8; ++x) {
        const double fromCentre = std::abs(x - centre) / double(centre - r.x1 - 8);
        for (int y = r.y2 - 4; y <= r.y2 - 3; ++y) c.set(x, y, gold.at(1.0 - fromCentre, x, y));
    }
}

void drawTitleArtB(Canvas& c, Rect r) {
    const int centre = (r.x1 + r.x2 + 1) / 2;
    drawTitle(c, centre, r.y1 + 2, "BUY LOW,",
              {.scaleX = 2,
               .scaleY = 2,
               .fill = goldGradient(r.y1 + 2, 16),
               .outline = ui::kTitleOutline,
               .shadow = ui::kPanelDark});
    drawTextCentred(c, centre + 1, r.y1 + 24, "SELL HIGH!", ui::kPanelDark);
    drawTextCentred(c, centre, r.y1 + 23, "SELL HIGH!", ui::kCyan);
}

void drawTravelPanel(Canvas& c, Rect r) {
    drawPlate(c, r.x1, r.y1, r.x2, r.y2);
    drawPlateTitle(c, r.x1 + 2, r.y1 + 2, r.x2 - 2, "TRAVEL TO");
    const KeyLabel cities[] = {
        {'a', "Miami"}, {'b', "Tokyo"}, {'c', "New York"}, {'d', "Montreal"}};
    int y = r.y1 + 20;
    for (const KeyLabel& city : cities) {
        drawKey(c, r.x1 + 22, y, city, ui::kWhite);
        y += 14;
    }
    drawTextCentred(c, (r.x1 + r.x2 + 1) / 2, r.y2 - 11, "other: stay", ui::kLightGrey);
}

void drawHelpPanel(Canvas& c, Rect r) {
    drawPlate(c, r.x1, r.y1, r.x2, r.y2);
    drawPlateTitle(c, r.x1 + 2, r.y1 + 2, r.x2 - 2, "CITY KEYS");
    const KeyLabel moves[] = {{'t', "Travel"}, {'h', "Help"}, {'i', "Inventory"}, {'q', "Quit"}};
    const KeyLabel markets[] = {{'d', "Drugs"}, {'c', "Cigs"}, {'o', "Others"}, {'b', "Beer"}};
    // "Inventory" and "Others" only just fit side by side: every label starts two pixels
    // after its cap, whatever its first letter, so that the gap after "Inventory" and the
    // one after "Others" stay clearly wider and each label reads with its own key.
    auto drawTight = [&](int x, int y, const KeyLabel& key) {
        drawKey(c, x, y, key, ui::kWhite, 2 - leadingBlank(key.label));
    };
    for (int i = 0; i < 4; ++i) {
        drawTight(r.x1 + 4, r.y1 + 18 + 12 * i, moves[i]);
        drawTight(r.x1 + 92, r.y1 + 18 + 12 * i, markets[i]);
    }
}

void drawQuitPanel(Canvas& c, Rect r) {
    drawPlate(c, r.x1, r.y1, r.x2, r.y2);
    drawTextCentred(c, (r.x1 + r.x2 + 1) / 2, r.y1 + 4, "Quit game?", ui::kYellow);
    drawKey(c, r.x1 + 18, r.y1 + 14, {'y', "Yes"}, ui::kWhite);
    drawKey(c, r.x1 + 66, r.y1 + 14, {'n', "No"}, ui::kWhite);
}

}  // namespace

Picture makeMisc() {
    Picture p;
    drawTitleArtA(p.canvas, places::kTitleArtA);
    drawTitleArtB(p.canvas, places::kTitleArtB);
    drawTravelPanel(p.canvas, places::kTravel.grab);
    drawHelpPanel(p.canvas, places::kHelp.grab);
    drawQuitPanel(p.canvas, places::kQuit.grab);
    return p;
}

}  // namespace datagen
