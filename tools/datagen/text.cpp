/*
 * Turns strings into pixel masks and stamps those onto the canvas. Text is first laid out from the
 * 8x8 font at the wanted scale, and the mask then decides which pixels are painted, while the
 * paint decides their colour. Titles go through the same path but thicken the mask to get an
 * outline, then stamp shadow, outline and fill in turn.
 */
#include "text.h"

#include "presentation/font.h"

namespace datagen {

// Sets a pixel if any source pixel lies in the square of this radius around it. The result keeps
// the same size, so growth past the border is lost and callers must pad first.
Mask Mask::grown(int radius) const {
    Mask out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int dy = -radius; dy <= radius && !out.at(x, y); ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (at(x + dx, y + dy)) {
                        out.set(x, y);
                        break;
                    }
    return out;
}

// Spacing goes between letters, not after the last: two letters at scale 3 with spacing 2 take 2 *
// 26 - 2 = 50 pixels.
int textWidth(std::string_view text, int scaleX, int spacing) {
    return text.empty() ? 0 : int(text.size()) * (8 * scaleX + spacing) - spacing;
}

Mask textMask(std::string_view text, int scaleX, int scaleY, int spacing) {
    Mask m(textWidth(text, scaleX, spacing), 8 * scaleY);
    const auto& font = contraband::font8x8();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast keeps characters above 127 from becoming negative indices.
        const auto& glyph = font[static_cast<unsigned char>(text[i])];
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                // The highest bit is the leftmost column of the glyph.
                if (!(glyph[std::size_t(row)] & (0x80 >> col))) continue;
                for (int sy = 0; sy < scaleY; ++sy)
                    for (int sx = 0; sx < scaleX; ++sx)
                        m.set(int(i) * (8 * scaleX + spacing) + col * scaleX + sx,
                              row * scaleY + sy);
            }
    }
    return m;
}

int leadingBlank(std::string_view text) {
    const Mask m = textMask(text, 1, 1);
    for (int x = 0; x < m.width; ++x)
        for (int y = 0; y < m.height; ++y)
            if (m.at(x, y)) return x;
    // Text without any ink counts as blank over its whole width.
    return m.width;
}

void stamp(Canvas& c, const Mask& m, int x, int y, const Paint& p) {
    for (int my = 0; my < m.height; ++my)
        for (int mx = 0; mx < m.width; ++mx)
            if (m.at(mx, my)) c.paint(x + mx, y + my, p);
}

void drawText(Canvas& c, int x, int y, std::string_view text, const Paint& p, int scaleX,
              int scaleY) {
    stamp(c, textMask(text, scaleX, scaleY), x, y, p);
}

void drawTextCentred(Canvas& c, int centreX, int y, std::string_view text, const Paint& p,
                     int scaleX, int scaleY) {
    drawText(c, centreX - textWidth(text, scaleX) / 2, y, text, p, scaleX, scaleY);
}

void drawTitle(Canvas& c, int centreX, int y, std::string_view text, const TitleStyle& style) {
    // Drawn into a mask with a margin, so the outline and shadow have room.
    const Mask glyphs = textMask(text, style.scaleX, style.scaleY, style.spacing);
    // Must be at least the radius the outline is grown by below.
    const int margin = 1;
    Mask padded(glyphs.width + 2 * margin, glyphs.height + 2 * margin);
    for (int my = 0; my < glyphs.height; ++my)
        for (int mx = 0; mx < glyphs.width; ++mx)
            if (glyphs.at(mx, my)) padded.set(mx + margin, my + margin);
    const Mask outline = padded.grown(1);
    const int left = centreX - glyphs.width / 2 - margin, top = y - margin;
    // The outline mask also covers the letters themselves, so the fill has to be stamped last; the
    // shadow goes first to stay behind both.
    stamp(c, outline, left + style.shadowOffset, top + style.shadowOffset, style.shadow);
    stamp(c, outline, left, top, style.outline);
    stamp(c, padded, left, top, style.fill);
}

}  // namespace datagen
