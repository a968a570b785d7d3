#pragma once

#include <string_view>
#include <unordered_map>

#include "base/signal.h"
#include "base/single.h"
#include "engine/assets/asset.h"
#include "engine/text/glyph_sheet.h"
#include "engine/text/typeface.h"

namespace tarnwick {

struct Glyph {
    Rect box;    ///< Around the pen, in pixels. Empty for a glyph with no ink.
    Rect texels; ///< In the font's texture.
};

/// A ".ttf" or ".otf" file, and a texture of the glyphs that have been asked for. Characters that
/// it lacks come from the built-in "Fonts/Fallback". Lengths are in font sizes.
class Font final : public Asset {
public:
    static constexpr float maxPixelSize = 1024;

    /// Throws for bytes that are no font.
    explicit Font(std::string bytes) : face(std::move(bytes)) {}

    /// The built-in "Fonts/Default", if the package has it.
    static Ref<Font> Default();

    /// How far the pen moves from `code` to `next`, which is 0 at the end of a text.
    float Advance(char32_t code, char32_t next, bool isBold);

    /// From the baseline up to the middle of a line.
    float Middle() const { return face.Middle(); }

    /// Draws it into the texture when it is first asked for.
    Glyph GetGlyph(char32_t code, GlyphStyle style);
    void RequestCharacters(std::string_view text, int pixelSize);

    const Ref<Texture>& GetTexture();

    /// Changes when the glyphs given out so far are no longer good: a texture that is full and can
    /// grow no more starts afresh.
    int Revision() const { return revision; }

    /// Has every text in this font built again.
    void RebuildTexts() { ++revision; }

private:
    struct Character {
        bool isFromFallback = false;
        unsigned glyph = 0;
        float advance = 0;
    };

    const Character& Find(char32_t code);
    Glyph Draw(const Character& character, const GlyphStyle& style);
    const Typeface& FaceOf(const Character& character) const;
    void StartAfresh();

    Typeface face;
    Ref<Font> fallback;
    GlyphSheet sheet;
    std::unordered_map<char32_t, Character> characters;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int revision = 0;
};

struct FontEvents : Single<FontEvents> {
    /// A font's texture has grown or started afresh. It may come while a text is being built, so a
    /// handler only takes note.
    Signal<Font&> textureRebuilt;
};

} // namespace tarnwick
