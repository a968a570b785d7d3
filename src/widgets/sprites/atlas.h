#pragma once

#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Texture;

/// A named rectangle of an atlas, in texels from the bottom left.
struct AtlasSprite {
    void Declare(Fields& fields);
    Vector2 Size() const { return Vector2(width, height); }

    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Vector4 border; ///< The left, bottom, right and top edges, which slicing does not stretch.
};

/// The sprites of one texture. It lives on a template, which the packer writes.
class Atlas final : public Component {
public:
    const Ref<Texture>& GetTexture() const { return texture; }
    const std::vector<AtlasSprite>& Sprites() const { return sprites; }

    /// Null when it has none of that name.
    const AtlasSprite* Find(std::string_view name) const;
    Rect UvOf(const AtlasSprite& sprite) const;

    void Declare(Fields& fields) override;

private:
    Ref<Texture> texture;
    std::vector<AtlasSprite> sprites;
};

} // namespace tarnwick
