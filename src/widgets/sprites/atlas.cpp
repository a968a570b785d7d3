/*
 * Looks up sprites by name and turns their texel rectangles into texture coordinates.
 */
#include "widgets/sprites/atlas.h"

#include "engine/object/fields.h"
#include "engine/render/assets/texture.h"

namespace tarnwick {

namespace {
const Registration<Atlas> registration;
}

void AtlasSprite::Declare(Fields& fields) {
    fields("name", name);
    fields("x", x);
    fields("y", y);
    fields("width", width);
    fields("height", height);
    fields("border", border);
}

// The first of several equal names wins. The pointer leads into `sprites`, so it must not be kept
// across a change to that vector.
const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto sprite = std::ranges::find(sprites, name, &AtlasSprite::name);
    return sprite == sprites.end() ? nullptr : &*sprite;
}

Rect Atlas::UvOf(const AtlasSprite& sprite) const {
    if (!texture) return {};
    const Vector2 corner(sprite.x, sprite.y);
    // A sprite 64 wide at x = 64 in a texture 256 wide runs from 0.25 to 0.5.
    return Rect::FromCorners(corner / texture->Size(), (corner + sprite.Size()) / texture->Size());
}

void Atlas::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("texture", texture);
    fields("sprites", sprites);
}

} // namespace tarnwick
