#pragma once

#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"

namespace tarnwick {

class Texture;

/// Hands out places in a texture of glyphs, which grows as they come. Places are in texels, and
/// stay good when it grows.
class GlyphSheet {
public:
    static constexpr int maxSide = 4096;

    /// Well inside a solid patch, for drawing lines.
    static constexpr Rect solidTexels{2, 2, 0, 0};

    /// `alphas` are rows from the bottom. Nothing when the sheet is full.
    std::optional<Rect> Add(const std::vector<std::uint8_t>& alphas, int width, int height);

    /// Gives up every place. The texture keeps its size.
    void Clear();

    /// Made on first use.
    const Ref<Texture>& GetTexture();
    bool HasLostTexture() const { return texture.IsDead(); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf* FindRoom(int width, int height);
    bool Grow();

    Ref<Texture> texture;
    std::vector<Shelf> shelves;
};

} // namespace tarnwick
