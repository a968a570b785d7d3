/*
 * Turns a placed text into quads, for the glyphs in one pass and for the emoji in another. Lines
 * are aligned in the area in units, with y pointing up. Glyphs are then put on whole pixels, and
 * the pen divides by the pixels per unit at the end to get back to units. The ink decides colour,
 * gradient, offset and outline, so an effect is the same text printed with another ink.
 */
#include "widgets/text/text_printer.h"

#include "engine/text/font.h"
#include "widgets/core/pivot.h"

namespace tarnwick {

namespace {

// In font sizes.
constexpr float italicSlant = 0.2f;
constexpr float ruleThickness = 1.0f / 16;
constexpr float underlineHeight = -0.15f;
constexpr float strikeHeight = 0.27f;
constexpr float capitalHeight = 0.72f;

/// Paints the quads of one character. It works in pixels.
struct Pen {
    void Paint(QuadList& quads, const Rect& box, const Rect& texels, float slant) const {
        for (QuadList::Corner& corner : quads.Add(box, texels, {})) {
            // Measured from the baseline, and read before the position is overwritten. The
            // gradient has its bottom colour at 0 and its top colour at the height of capitals;
            // the slant moves a corner 10 pixels up by 2 to the right.
            const float height = corner.position.y;
            corner.color =
                (color * Lerp(ink.bottom, ink.top, height / (capitalHeight * pixelSize))).ToBytes();
            corner.position =
                (position + corner.position + Vector2(height * slant, 0)) / pixelsPerUnit;
        }
    }

    void Rule(QuadList& quads, float width, float height) const {
        const float rim = std::round(ink.outline * pixelsPerUnit);
        // At least one pixel, so that small text keeps its lines; at 32 pixels it is 2.
        const float thickness = std::max(std::round(pixelSize * ruleThickness), 1.0f);
        Paint(quads,
              {-rim, std::round(height * pixelSize) - rim, width + 2 * rim, thickness + 2 * rim},
              GlyphSheet::solidTexels, 0);
    }

    const TextInk& ink;
    float pixelsPerUnit;
    float pixelSize;
    Color color;
    Vector2 position;
};

Color ColorOf(const TextStyle& style, const TextInk& ink) {
    if (!style.color || !ink.obeysMarkup) return ink.color;
    return Color::FromBytes(style.color->r, style.color->g, style.color->b, style.color->a);
}

} // namespace

Rect PlacedText::LineRect(const TextLine& line) const {
    // The free height is shared out by the alignment, with 1 for the top. In an area from 0 to
    // 100, a text 40 high at 0.5 starts at 100 - 60 * 0.5 = 70.
    const float top = area.Max().y - (area.height - layout.size.y) * (1 - alignment.y) - line.top;
    return {area.x + (area.width - line.width) * alignment.x, top - line.height, line.width,
            line.height};
}

Rect PlacedText::CellRect(const TextLine& line, int index) const {
    const Rect box = LineRect(line);
    return {box.x + layout.cells[index].x, box.y, layout.cells[index].width, box.height};
}

void TextPrinter::Print(QuadList& quads, const TextInk& ink) const {
    const TextLayout& layout = text.layout;
    Pen pen{ink, pixelsPerUnit, layout.fontSize * pixelsPerUnit};
    const Vector2 offset = round(ink.offset * pixelsPerUnit);
    for (const TextLine& line : layout.lines) {
        const Rect box = text.LineRect(line);
        const float baseline = box.Center().y - font.Middle() * layout.fontSize;
        // Both ends of an underline are rounded by this, so neighbours meet without a gap: starts
        // at 0, 10.4 and 20.8 pixels give widths of 10 and 11. The limit keeps spaces dropped at a
        // wrap from stretching it.
        const auto pixelOf = [&](int index) {
            return std::round(
                (box.x +
                 (index < line.end ? std::min(layout.cells[index].x, line.width) : line.width)) *
                pixelsPerUnit);
        };
        for (int i = line.begin; i < line.end; ++i) {
            const auto& [code, source, style, emoji] = layout.text.characters[i];
            if (emoji >= 0) continue;
            pen.color = ColorOf(style, ink);
            pen.position = Vector2(pixelOf(i), std::round(baseline * pixelsPerUnit)) + offset;

            const Glyph glyph = font.GetGlyph(
                code, {pen.pixelSize, isBold || style.isBold, ink.outline * pixelsPerUnit});
            const float slant = isItalic || style.isItalic ? italicSlant : 0;
            // A space may have no box, but it is still underlined or struck.
            if (glyph.box.width > 0) pen.Paint(quads, glyph.box, glyph.texels, slant);
            if (style.isUnderlined) pen.Rule(quads, pixelOf(i + 1) - pixelOf(i), underlineHeight);
            if (style.isStruck) pen.Rule(quads, pixelOf(i + 1) - pixelOf(i), strikeHeight);
        }
    }
}

void TextPrinter::PrintEmojis(QuadList& quads) const {
    const TextLayout& layout = text.layout;
    for (const TextLine& line : layout.lines) {
        for (int i = line.begin; i < line.end; ++i) {
            const int emoji = layout.text.characters[i].emoji;
            if (emoji < 0) continue;
            const auto& [size, uv] = layout.text.emojis[emoji];
            // An emoji is centred in its cell and scaled as the text was. White leaves the
            // picture's own colours.
            const Vector2 middle = text.CellRect(line, i).Center();
            const Vector2 half = size * layout.scale * 0.5f;
            quads.Add(Rect::FromCorners(middle - half, middle + half), uv, Color::white.ToBytes());
        }
    }
}

} // namespace tarnwick
