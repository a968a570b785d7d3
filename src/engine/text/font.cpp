/*
 * Turns characters into glyphs on a shared texture sheet and measures them. Find remembers the
 * face and advance of each character regardless of size, while GetGlyph remembers its place on the
 * sheet for each rounded style and calls Draw for a new one. When the sheet is full or its texture
 * is lost, StartAfresh drops the places but keeps the characters.
 */
#include "engine/text/font.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "base/unicode.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/importer.h"
#include "engine/render/assets/texture.h"

namespace tarnwick {

namespace {

const Registration<Font> registration;

const Importer importer({".ttf", ".otf"}, [](AssetFile& file) -> Ref<Object> {
    return Asset::Create<Font>(std::move(file.bytes));
});

constexpr float maxOutline = 63;

/// Sizes that differ by less than a quarter of a pixel share their glyphs.
float ToQuarters(float pixels, float max) {
    // For example, 12.3 becomes 49.2 quarters, is rounded to 49 and gives 12.25.
    return RoundToInt(Clamp(pixels, 0.0f, max) * 4) / 4.0f;
}

// Code from bit 32, size from bit 16, outline from bit 1, bold in bit 0. Both lengths must be
// rounded to quarters already: outline 1.5 in bold gives 6 << 1 | 1 = 13. Sizes must stay below
// 16384 to keep clear of the code.
std::uint64_t KeyOf(char32_t code, const GlyphStyle& style) {
    const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(pixels * 4); };
    return std::uint64_t{code} << 32 | quarters(style.pixelSize) << 16 |
           quarters(style.outline) << 1 | style.isBold;
}

bool IsInvisible(char32_t code) {
    return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

} // namespace

Ref<Font> Font::Default() {
    return AssetLibrary::Instance().LoadBuiltin<Font>("Fonts/Default");
}

float Font::Advance(char32_t code, char32_t next, bool isBold) {
    const Character& character = Find(code);
    // Keeps kerning and the gain for bold from giving width to a character that has none.
    if (character.advance == 0) return 0;
    // Glyph numbers belong to one face, so a pair is kerned only if both come from this font's
    // own.
    const bool isKerned = next != 0 && !character.isFromFallback && !Find(next).isFromFallback;
    return character.advance + (isKerned ? face.Kerning(character.glyph, Find(next).glyph) : 0) +
           (isBold ? FaceOf(character).BoldGain() : 0);
}

Glyph Font::GetGlyph(char32_t code, GlyphStyle style) {
    style.pixelSize = std::max(ToQuarters(style.pixelSize, maxPixelSize), 1.0f);
    style.outline = ToQuarters(style.outline, maxOutline);
    // Must precede the lookup: if the texture is lost, this clears the glyphs whose places no
    // longer hold.
    GetTexture();
    const std::uint64_t key = KeyOf(code, style);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const Glyph glyph = code == '\t' || IsInvisible(code) ? Glyph{} : Draw(Find(code), style);
    // Stored only after Draw, which may clear the whole map.
    return glyphs[key] = glyph;
}

void Font::RequestCharacters(std::string_view text, int pixelSize) {
    const std::u16string units = ToUtf16(text);
    for (std::size_t at = 0; at < units.size();) {
        char32_t code;
        // Moves `at` on by two units for a surrogate pair, otherwise by one.
        U16_NEXT(units, at, units.size(), code);
        GetGlyph(code, {.pixelSize = static_cast<float>(pixelSize)});
    }
}

const Ref<Texture>& Font::GetTexture() {
    if (sheet.HasLostTexture()) StartAfresh();
    return sheet.GetTexture();
}

const Font::Character& Font::Find(char32_t code) {
    if (code == '\t') code = ' ';
    const auto [place, isNew] = characters.try_emplace(code);
    Character& character = place->second;
    if (!isNew || IsInvisible(code)) return character;

    character.glyph = face.GlyphOf(code);
    // Glyph 0 means that the face lacks the character. If the fallback lacks it too, this face's
    // glyph 0 is used.
    if (character.glyph == 0) {
        // A handle to itself would keep the font from ever being unloaded.
        const Ref<Font> other = AssetLibrary::Instance().LoadBuiltin<Font>("Fonts/Fallback");
        if (other && other.Get() != this && other->face.GlyphOf(code) != 0) {
            fallback = other;
            character = {.isFromFallback = true, .glyph = other->face.GlyphOf(code)};
        }
    }
    // Has to follow the choice above, which decides the face that FaceOf returns.
    character.advance = FaceOf(character).Advance(character.glyph);
    return character;
}

Glyph Font::Draw(const Character& character, const GlyphStyle& style) {
    const GlyphBitmap bitmap = FaceOf(character).Rasterize(character.glyph, style);
    if (bitmap.alphas.empty()) return {};

    const Vector2 oldSize = GetTexture()->Size();
    std::optional<Rect> place = sheet.Add(bitmap.alphas, bitmap.width, bitmap.height);
    const bool wasFull = !place;
    // One retry on the emptied sheet. A bitmap that does not fit even there gives an empty glyph.
    if (wasFull) {
        StartAfresh();
        place = sheet.Add(bitmap.alphas, bitmap.width, bitmap.height);
    }
    if (wasFull || GetTexture()->Size() != oldSize)
        FontEvents::Instance().textureRebuilt.Emit(*this);
    return place ? Glyph{{bitmap.offset.x, bitmap.offset.y, place->width, place->height}, *place}
                 : Glyph{};
}

const Typeface& Font::FaceOf(const Character& character) const {
    return character.isFromFallback && fallback ? fallback->face : face;
}

void Font::StartAfresh() {
    // Both are emptied together, or remembered glyphs would point at places that the sheet gives
    // to others.
    glyphs.clear();
    sheet.Clear();
    RebuildTexts();
}

} // namespace tarnwick
