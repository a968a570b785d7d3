#pragma once

#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/renderer.h"

namespace tarnwick {

/// Draws a sprite in its node's xy plane. Its material starts as the default one for sprites.
class SpriteRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;
    void Declare(Fields& fields) override;

    Ref<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false; ///< Both flips are about the pivot.
    bool flipY = false;

private:
    void OnCreate() override { EnsureMaterial(); }
    void Draw(DrawList& list) override;
    Rect FlippedRect() const;
};

} // namespace tarnwick
