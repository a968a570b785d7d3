#pragma once

#include <array>

#include "base/color.h"
#include "engine/physics/physics.h"

namespace tarnwick {
class Camera;
}

namespace tarnwick::GameUtils {

/// The viewport point (px, py) in the world, `distance` in front of the camera.
Vector3 GetCameraViewPoint(const Camera& camera, float px, float py, float distance);

/// The corners of the view: top left, top right, bottom left, bottom right.
std::array<Vector3, 4> GetCameraViewPoint(const Camera& camera, float distance);

/// What the camera sees of those layers at the viewport point, or else the point at `distance`.
Vector3 GetCameraViewPointAtCollider(const Camera& camera, float px, float py, float distance,
                                     LayerMask layerMark);

/// What lies under a point of the screen.
std::optional<RaycastHit> GetClickInfo(const Camera& camera, Vector2 mousePosition, float distance,
                                       LayerMask layerMask);

/// Nothing unless the nearest thing under the point is the object named `collider`.
std::optional<Vector3> GetClickPosition(const Camera& camera, Vector2 mousePosition,
                                        std::string_view collider, float distance,
                                        LayerMask layerMask);

/// Generous: the target may lie a whole field of view off the camera's axis.
bool IsInCamera(Vector3 target, const Camera& camera);

/// Debug lines around `center` in the ground plane, for `time` seconds.
void DrawRing(Vector3 center, float radius, float time, Color color);

} // namespace tarnwick::GameUtils
