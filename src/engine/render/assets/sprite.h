#pragma once

#include "engine/render/assets/texture.h"

namespace tarnwick {

/// A part of a texture, with a size in the world.
class Sprite final : public Asset {
public:
    static constexpr float pixelsPerUnit = 100;

    Sprite() = default;

    /// An empty `rect` stands for the whole texture.
    explicit Sprite(Ref<Texture> texture, Rect rect = {}, Vector2 pivot = Vector2(0.5f));

    const Ref<Texture>& GetTexture() const { return texture; }

    /// In pixels, from the texture's bottom left.
    Rect PixelRect() const { return rect; }

    /// The point that lies at its object's origin: (0, 0) is its bottom left, (1, 1) its top right.
    Vector2 Pivot() const { return pivot; }

    /// In units, about the pivot.
    Rect LocalRect() const { return localRect; }
    Rect UvRect() const { return uvRect; }

    void Declare(Fields& fields) override;
    void OnLoaded() override;

private:
    Ref<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f};
    Rect localRect;
    Rect uvRect;
};

} // namespace tarnwick
