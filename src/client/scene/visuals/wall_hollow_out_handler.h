#pragma once

#include <span>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Material;
class Texture;

/// Cuts openings into the castle wall, through a mask on its object's material.
class WallHollowOutHandler final : public Component {
public:
    /// All rectangles lie on the castle's ground. The mask has a texel for each unit of the first
    /// `wallRect`, and is stretched over any later one.
    void UpdateHollowData(Rect wallRect, std::span<const Rect> wallDatas);

private:
    bool TakeMaterial();

    Ref<Texture> markTexture;
    Ref<Material> ownerMaterial;
};

} // namespace tarnwick
