/*
 * Finds its sprite by name whenever it is measured or built, then leaves the drawing to
 * `BuildPicture`.
 */
#include "widgets/sprites/sprite_widget.h"

namespace tarnwick {

namespace {
const Registration<SpriteWidget> registration;
}

void SpriteWidget::Declare(Fields& fields) {
    PictureWidget::Declare(fields);
    fields("atlas", atlas);
    fields("sprite", spriteName);
    fields("mSound", soundType);
}

Vector2 SpriteWidget::NaturalSize() const {
    const AtlasSprite* sprite = FindSprite();
    return sprite ? sprite->Size() : Widget::NaturalSize();
}

Paint SpriteWidget::BuildShape(QuadList& quads) {
    const AtlasSprite* sprite = FindSprite();
    // Without a sprite no quads are added. Past this point `atlas` is set, since `FindSprite`
    // needs it to find anything.
    if (!sprite) return {};
    return BuildPicture(
        quads, {atlas->GetTexture(), atlas->UvOf(*sprite), sprite->Size(), sprite->border});
}

} // namespace tarnwick
