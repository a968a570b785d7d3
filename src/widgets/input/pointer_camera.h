#pragma once

#include <optional>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Camera;

struct PointerHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;
    Vector3 point; ///< In the world.
};

/// Lets the pointer reach the box colliders that its object's camera sees.
class PointerCamera final : public Component {
public:
    /// What lies on top at a point of the screen: by camera depth, then as it is drawn. A collider
    /// goes with the widget of its object, or else the nearest one above it; it is out of reach
    /// where it is clipped, and while what lies above it has faded out.
    static std::optional<PointerHit> Pick(Vector2 screenPoint);

private:
    void OnCreate() override;
};

} // namespace tarnwick
