#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/maths.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tarnwick {

/// How a glyph is drawn.
struct GlyphStyle {
    float pixelSize = 0;
    bool isBold = false;
    float outline = 0; ///< It is grown by this many pixels all round.
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    Vector2 offset;                   ///< From the pen to its bottom left.
    std::vector<std::uint8_t> alphas; ///< Rows from the bottom.
};

/// The outlines in one font file. Lengths are in font sizes, and glyph 0 is the missing one.
class Typeface {
public:
    /// Throws for bytes that are no scalable font.
    explicit Typeface(std::string fileBytes);

    unsigned GlyphOf(char32_t code) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;

    /// How much wider bold makes a glyph: nothing in a face that is bold already.
    float BoldGain() const;

    /// From the baseline up to the middle of a line.
    float Middle() const;

    /// Empty for a glyph that has no ink, or that is damaged.
    GlyphBitmap Rasterize(unsigned glyph, const GlyphStyle& style) const;

private:
    // In the order in which they need each other.
    std::string bytes;
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
};

} // namespace tarnwick
