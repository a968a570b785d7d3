#pragma once

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class MeshRenderer;

/// Scrolls the five textures of its object's material. The speeds are in repeats a second, and no
/// scene can store others.
class EasyWater final : public Component {
public:
    static constexpr float usualSpeed = 0.005f;

    Vector2 texture1Speed{usualSpeed};
    Vector2 texture2Speed{usualSpeed};
    Vector2 bumpMap1Speed{usualSpeed};
    Vector2 bumpMap2Speed{usualSpeed};
    Vector2 distortSpeed{usualSpeed};

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<MeshRenderer> meshRenderer;
};

} // namespace tarnwick
