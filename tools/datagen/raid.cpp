// The police raid: a patrol car with its lights going in front of the
// dealer's building at night, behind police tape. Rows 17 and 18 stay black
// for the verdict the game prints there.

#include <cmath>

#include "pictures.h"
#include "scenery.h"
#include "text.h"
#include "widgets.h"

namespace datagen {
namespace {

// Text rows 17 and 18, counted from one and eight pixels high, are pixel rows 128 to 143.
constexpr int kVerdictTop = 16 * 8, kVerdictBottom = 18 * 8 - 1;
constexpr int kKerb = 110;

struct RaidColours {
    Ramp sky, brick, street, body, glass, red, blue, tape, title;
    int windowLit, doorLight, tyre;
};

RaidColours makeColours(Palette& p) {
    RaidColours r;
    r.sky = p.ramp({{1, 1, 6}, {6, 6, 16}}, 6);
    r.brick = p.ramp({{6, 3, 4}, {20, 9, 8}, {34, 16, 12}}, 8);
    r.street = p.ramp({{3, 3, 6}, {10, 10, 14}, {18, 18, 22}}, 6);
    r.body = p.ramp({{8, 8, 12}, {34, 36, 42}, {60, 62, 63}}, 8);
    r.glass = p.ramp({{4, 8, 16}, {18, 28, 40}}, 4);
    r.red = p.ramp({{20, 0, 2}, {50, 4, 6}, {63, 40, 36}}, 6);
    r.blue = p.ramp({{0, 4, 22}, {6, 16, 58}, {40, 52, 63}}, 6);
    r.tape = p.ramp({{40, 34, 0}, {63, 58, 10}}, 3);
    r.title = p.ramp({{63, 63, 63}, {63, 40, 40}, {50, 6, 8}}, 8);
    r.windowLit = p.colour({50, 42, 24});
    r.doorLight = p.colour({63, 56, 36});
    r.tyre = p.colour({4, 4, 5});
    return r;
}

void drawBuilding(Canvas& c, const RaidColours& r) {
    fillRect(c, 0, 0, kScreenWidth - 1, kKerb, [&](int x, int y) {
        // Bricks are ten by five pixels with mortar on the last row of each course. Odd courses
        // shift by half a brick: on row 7 the joints fall at x = 5, 15 and so on.
        const bool mortar = y % 5 == 4 || (x + (y / 5 % 2) * 5) % 10 == 0;
        return r.brick.at(mortar ? 0.1 : 0.35 + 0.1 * (hash(x / 10, y / 5) % 3), x, y);
    });
    for (int x : {20, 72, 232, 284}) {
        fillRect(c, x, 14, x + 22, 44, r.glass[0]);
        fillRect(c, x + 2, 16, x + 20, 42, hash(x) % 2 ? r.windowLit : r.glass[1]);
        vline(c, x + 11, 16, 42, r.brick[0]);
    }
    // The kicked-in door, light spilling out.
    fillRect(c, 142, 50, 178, kKerb, r.brick[0]);
    fillRect(c, 146, 54, 174, kKerb, r.doorLight);
    fillPolygon(c, {{146, 54}, {158, 58}, {158, 112}, {146, double(kKerb + 1)}}, r.body[1]);
    // Laid after the door, whose leaf reaches rows 111 and 112, so the street trims it at the
    // kerb.
    skyGradient(c, kKerb + 1, kVerdictTop - 1, r.street, 0.4, 0.7);
}

// A beam of light from (x, y) spreading across the wall.
void drawBeam(Canvas& c, Ramp colour, double x, double y, double angle, double spread) {
    for (int py = 0; py < kKerb; ++py)
        for (int px = 0; px < kScreenWidth; ++px) {
            const double a = std::atan2(py - y, px - x);
            // The remainder folds the difference into -pi to pi, so directions either side of the
            // atan2 seam count as close together.
            const double off = std::abs(std::remainder(a - angle, 2 * 3.14159265));
            if (off > spread) continue;
            // Strength is 1 at the lamp and falls to 0 at the beam's edge and at 260 pixels. It
            // also sets the density: at 0.5, thresholds 0 to 5 pass, so 6 pixels in 16 are
            // coloured and the wall shows between them.
            const double t = (1 - off / spread) * (1 - std::hypot(px - x, py - y) / 260.0);
            if (t > 0.15 && bayer(px, py) < int(t * 12)) c.set(px, py, colour.at(t * 0.7, px, py));
        }
}

void drawPatrolCar(Canvas& c, const RaidColours& r, int x) {
    const int ground = kVerdictTop - 4;
    // Row 86 is the roof, 38 above the ground row of 124. The tone runs from 0.95 there to 0.15 at
    // the sill on row 118, and the 86 does not follow if the ground row moves.
    auto paint = [&](int px, int py) { return r.body.at(0.95 - (py - 86) / 40.0, px, py); };
    fillPolygon(c,
                {{x + 0.0, ground - 6.0},
                 {x + 4.0, ground - 22.0},
                 {x + 30.0, ground - 24.0},
                 {x + 44.0, ground - 38.0},
                 {x + 96.0, ground - 38.0},
                 {x + 110.0, ground - 24.0},
                 {x + 130.0, ground - 22.0},
                 {x + 134.0, ground - 6.0}},
                paint);
    fillPolygon(c,
                {{x + 48.0, ground - 35.0},
                 {x + 68.0, ground - 35.0},
                 {x + 68.0, ground - 25.0},
                 {x + 36.0, ground - 25.0}},
                r.glass[2]);
    fillPolygon(c,
                {{x + 72.0, ground - 35.0},
                 {x + 94.0, ground - 35.0},
                 {x + 104.0, ground - 25.0},
                 {x + 72.0, ground - 25.0}},
                r.glass[2]);
    hline(c, x + 4, x + 130, ground - 16, r.body[0]);
    drawText(c, x + 44, ground - 20, "POLICE", r.body[0]);
    // With the car at x = 94 the red lamp covers columns 148 to 160 and the blue 161 to 174, on
    // rows 81 to 85. The beams start from the middle of these lamps, so moving the car means
    // moving the beams.
    fillRect(c, x + 54, ground - 43, x + 66, ground - 39, r.red[4]);
    fillRect(c, x + 67, ground - 43, x + 80, ground - 39, r.blue[4]);
    for (int wheel : {26, 108}) {
        fillCircle(c, x + wheel, ground - 4, 9, r.tyre);
        fillCircle(c, x + wheel, ground - 4, 4, r.body[3]);
    }
}

void drawTape(Canvas& c, const RaidColours& r, int top) {
    fillRect(c, 0, top, kScreenWidth - 1, top + 9,
             [&](int x, int y) { return r.tape.at(0.8, x, y); });
    // The wording is 26 characters, 208 pixels, so a repeat of 232 leaves a gap of 24. Starting
    // left of the screen makes the tape seem to run on past both edges.
    for (int x = -60; x < kScreenWidth; x += 232)
        drawText(c, x + 4, top + 1, "POLICE LINE - DO NOT CROSS", ui::kBlack);
    // The edge lines come last and fall on the first and tenth rows, clear of the eight rows of
    // lettering.
    hline(c, 0, kScreenWidth - 1, top, r.tape[0]);
    hline(c, 0, kScreenWidth - 1, top + 9, r.tape[0]);
}

}  // namespace

Picture makeRaid() {
    Picture p;
    const RaidColours r = makeColours(p.palette);
    Canvas& c = p.canvas;
    drawBuilding(c, r);
    drawBeam(c, r.red, 154, 84, -2.5, 0.3);
    drawBeam(c, r.blue, 167, 84, -0.64, 0.3);
    // Drawn over the beams, so the car body hides any light that crosses it, and before the tape,
    // which passes in front of it.
    drawPatrolCar(c, r, 94);
    drawTape(c, r, kVerdictTop - 12);
    // Must follow the car: its tyres reach row 129, and this strip cuts them off so the verdict
    // rows are plain black.
    fillRect(c, 0, kVerdictTop, kScreenWidth - 1, kVerdictBottom, ui::kBlack);
    drawTape(c, r, kVerdictBottom + 3);
    skyGradient(c, kVerdictBottom + 13, kScreenHeight - 1, r.street, 0.3, 0.1);
    // The letters are 32 rows high, so dividing by 31 takes the fill from 0 on the first row to
    // exactly 1 on the last.
    drawTitle(
        c, kScreenWidth / 2, kVerdictBottom + 17, "BUSTED!",
        {.scaleX = 4,
         .scaleY = 4,
         .fill = [&](int x, int y) { return r.title.at((y - kVerdictBottom - 17) / 31.0, x, y); },
         .outline = r.red[0],
         .shadow = ui::kBlack,
         .spacing = 2});
    return p;
}

}  // namespace datagen
