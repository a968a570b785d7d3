/*
 * Derives a sprite's world and texture rectangles from its texture, pixel rect and pivot.
 * `OnLoaded` does this for the constructor too.
 */
#include "engine/render/assets/sprite.h"

#include "base/error.h"
#include "engine/object/fields.h"

namespace tarnwick {

namespace {
const Registration<Sprite> registration;
}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot)
    : texture(std::move(texture)), rect(rect), pivot(pivot) {
    OnLoaded();
}

void Sprite::Declare(Fields& fields) {
    fields("texture", texture);
    fields("rect", rect);
    fields("pivot", pivot);
}

void Sprite::OnLoaded() {
    if (!texture) throw Error("a sprite needs a texture");
    if (rect == Rect{}) rect = Rect::FromCorners({}, texture->Size());

    // A rect of 200x100 pixels is 2x1 units. With its pivot at (0.5, 0.5), it reaches from (-1,
    // -0.5) to (1, 0.5).
    const Vector2 size = rect.Size() / pixelsPerUnit;
    localRect = Rect::FromCorners(-pivot * size, (1.0f - pivot) * size);
    uvRect = Rect::FromCorners(rect.Min() / texture->Size(), rect.Max() / texture->Size());
}

} // namespace tarnwick
