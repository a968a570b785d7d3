/*
 * Turns viewport and screen points into world positions through a camera, and asks the physics
 * what lies along the ray. Viewport coordinates run from 0 to 1 with the origin at the bottom
 * left, whereas the click functions take screen points. Without a hit,
 * GetCameraViewPointAtCollider falls back on a computed point, but the click functions return
 * nothing.
 */
#include "client/core/geometry/view_points.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"

namespace tarnwick::GameUtils {

namespace {
constexpr float viewRayLength = 1000;
constexpr int minRingSegments = 20;
} // namespace

Vector3 GetCameraViewPoint(const Camera& camera, float px, float py, float distance) {
    return camera.ViewportToWorldPoint({px, py, distance});
}

std::array<Vector3, 4> GetCameraViewPoint(const Camera& camera, float distance) {
    const auto at = [&](float px, float py) {
        return GetCameraViewPoint(camera, px, py, distance);
    };
    return {at(0, 1), at(1, 1), at(0, 0), at(1, 0)};
}

Vector3 GetCameraViewPointAtCollider(const Camera& camera, float px, float py, float distance,
                                     LayerMask layerMark) {
    // The ray has its own fixed length. `distance` serves only the fallback, so a hit may lie
    // nearer or farther than that.
    const auto hit =
        Physics::Instance().Raycast(camera.ViewportPointToRay({px, py}), viewRayLength, layerMark);
    return hit ? hit->point : GetCameraViewPoint(camera, px, py, distance);
}

std::optional<RaycastHit> GetClickInfo(const Camera& camera, Vector2 mousePosition, float distance,
                                       LayerMask layerMask) {
    return Physics::Instance().Raycast(camera.ScreenPointToRay(mousePosition), distance, layerMask);
}

std::optional<Vector3> GetClickPosition(const Camera& camera, Vector2 mousePosition,
                                        std::string_view collider, float distance,
                                        LayerMask layerMask) {
    const auto hit = GetClickInfo(camera, mousePosition, distance, layerMask);
    // Another object in front of the named one hides it, as only the first hit is compared.
    if (!hit || hit->collider->Name() != collider) return std::nullopt;
    return hit->point;
}

bool IsInCamera(Vector3 target, const Camera& camera) {
    const Node& eye = camera.GetNode();
    // With a field of view of 60, a target 59 degrees off the axis passes and one at 60 fails.
    // Distance and obstacles play no part.
    return AngleBetween(eye.Forward(), target - eye.Position()) < camera.fieldOfView;
}

void DrawRing(Vector3 center, float radius, float time, Color color) {
    // Large rings get more segments: radius 5 stays at the minimum of 20, while radius 30 gets 60.
    const int segments = std::max(minRingSegments, TruncateToInt(2 * radius));
    const auto at = [&](int i) {
        return center + FromEuler({0, 360.0f * i / segments, 0}) * Axis::forward * radius;
    };
    // The last segment ends at 360 degrees, which is the starting point, and so closes the ring.
    for (int i = 0; i < segments; ++i) DebugLines::Instance().Add(at(i), at(i + 1), color, time);
}

} // namespace tarnwick::GameUtils
