/*
 * Keeps the view of a scene in the xy plane within bounds by measuring where two corners of the
 * screen meet the colliders and clamping between them.
 */
#include "client/scene/camera/scene_controller_in_2d_mode.h"

#include "client/core/geometry/view_points.h"
#include "engine/object/object_type.h"
#include "engine/render/camera.h"

namespace tarnwick {

namespace {
const Registration<SceneControllerIn2dMode> registration;
}

std::optional<Vector3> SceneControllerIn2dMode::RectLimit() const {
    const auto corner = [&](float px, float py) -> Vector2 {
        return GameUtils::GetCameraViewPointAtCollider(*camera, px, py, CameraDistance(),
                                                       layerMask);
    };
    // The corner at (0, 1) is the top left and (1, 0) the bottom right, the order ClampView
    // expects.
    const std::optional<Vector2> middle = ClampView(corner(0, 1), corner(1, 0));
    if (!middle) return std::nullopt;
    return Vector3(*middle, 0);
}

} // namespace tarnwick
