#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "base/error.h"
#include "base/scope_exit.h"

namespace tarnwick {

namespace {

constexpr float syntheticBold = 1.0f / 28;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

void Stroke(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    GlyphBitmap result{width, height, Vector2(glyph.left, glyph.top - height)};
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        result.alphas.insert(result.alphas.end(), start, start + width);
    }
    return result;
}

} // namespace

Typeface::Typeface(std::string fileBytes) : bytes(std::move(fileBytes)) {
    FT_Library newLibrary;
    if (FT_Init_FreeType(&newLibrary) != 0) throw Error("FreeType cannot start");
    library.reset(newLibrary, FT_Done_FreeType);

    FT_Face newFace;
    if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           std::ssize(bytes), 0, &newFace) != 0) {
        throw Error("not a font");
    }
    face.reset(newFace, FT_Done_Face);
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("not a scalable font");
}

unsigned Typeface::GlyphOf(char32_t code) const {
    return FT_Get_Char_Index(face.get(), code);
}

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

float Typeface::BoldGain() const {
    return face->style_flags & FT_STYLE_FLAG_BOLD ? 0 : syntheticBold;
}

float Typeface::Middle() const {
    return (face->ascender + face->descender) * 0.5f / face->units_per_EM;
}

GlyphBitmap Typeface::Rasterize(unsigned glyph, const GlyphStyle& style) const {
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face.get(), 0, ToFixed(style.pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (style.isBold) {
        FT_Outline_EmboldenXY(&face->glyph->outline, ToFixed(BoldGain() * style.pixelSize), 0);
    }

    FT_Glyph image;
    if (FT_Get_Glyph(face->glyph, &image) != 0) return {};
    const ScopeExit release = [&] { FT_Done_Glyph(image); };
    if (style.outline > 0) Stroke(library.get(), image, style.outline);
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};
    return CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(image));
}

} // namespace tarnwick
