#pragma once

#include "widgets/sprites/picture_widget.h"

namespace tarnwick {

/// Shows a texture of its own. With neither a texture nor a material it shows nothing.
class TextureWidget : public PictureWidget {
public:
    const Ref<Texture>& MainTexture() const { return texture; }
    void SetMainTexture(Ref<Texture> value) { Change(texture, std::move(value)); }

    /// The part that is shown, from 0 to 1.
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { Change(uvRect, value); }

    void Declare(Fields& fields) override;

private:
    Vector2 NaturalSize() const override;
    Paint BuildShape(QuadList& quads) override;

    Ref<Texture> texture;
    Rect uvRect = wholeRect;
    Vector4 border;
};

} // namespace tarnwick
