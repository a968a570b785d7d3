/*
 * Feeds a whole texture, or the part in `uvRect`, to `BuildPicture`.
 */
#include "widgets/sprites/texture_widget.h"

#include "engine/render/assets/texture.h"

namespace tarnwick {

namespace {
const Registration<TextureWidget> registration;
}

void TextureWidget::Declare(Fields& fields) {
    PictureWidget::Declare(fields);
    fields("texture", texture);
    fields("uvRect", uvRect);
    fields("border", border);
}

Vector2 TextureWidget::NaturalSize() const {
    // `abs` keeps the size positive for a mirrored `uvRect`: a width of -0.5 on 256 texels gives
    // 128.
    return texture ? round(texture->Size() * abs(uvRect.Size())) : Widget::NaturalSize();
}

Paint TextureWidget::BuildShape(QuadList& quads) {
    // The size of the shown part goes along so that slicing can measure `border` in texels.
    return BuildPicture(quads, {texture, uvRect, NaturalSize(), border});
}

} // namespace tarnwick
