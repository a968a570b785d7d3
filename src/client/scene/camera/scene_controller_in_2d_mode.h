#pragma once

#include "client/scene/camera/scene_controller.h"

namespace tarnwick {

/// For a scene that stands in the xy plane. Its view reaches as far as the camera sees the
/// colliders of its layers.
class SceneControllerIn2dMode final : public SceneController {
private:
    std::optional<Vector3> RectLimit() const override;
    Vector3 OnGround(Vector3 position) const override { return {position.x, position.y, 0}; }
};

} // namespace tarnwick
