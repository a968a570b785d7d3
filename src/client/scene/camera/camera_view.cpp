/*
 * Draws the main camera's view as lines and logs two of its corners at every update. With the left
 * button held and a scene controller set, it first moves the camera, then measures the view again
 * for the outline.
 */
#include "client/scene/camera/camera_view.h"

#include "client/core/geometry/view_points.h"
#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/scene/camera/scene_controller.h"
#include "engine/input/input.h"
#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<CameraView> registration;

constexpr float creep = 0.1f;
constexpr Color green{0, 1, 0};
constexpr Color red{1, 0, 0};

void Outline(const std::array<Vector3, 4>& corners) {
    // Corners 0 and 3 lie opposite each other, so the path goes 0, 1, 3, 2; counting straight up
    // would draw a diagonal.
    constexpr std::pair<int, int> edges[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (const auto& [from, to] : edges)
        DebugLines::Instance().Add(corners[from], corners[to], red);
    for (const Vector3& corner : {corners.front(), corners.back()}) {
        GameUtils::Log(fmt::format("({:.1f}, {:.1f}, {:.1f})", corner.x, corner.y, corner.z));
    }
}

} // namespace

void CameraView::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("distance", distance);
}

void CameraView::OnCreate() {
    camera = Camera::Main();
}

void CameraView::OnUpdate() {
    const std::array<Vector3, 4> corners = GameUtils::GetCameraViewPoint(*camera, distance);
    const Vector3 half = glm::abs(corners.back() - corners.front()) / 2.0f;
    // The first corner has the smaller x and the larger z. Corners at x 0, z 10 and x 20, z 0 give
    // the middle (10, 0, 5).
    Vector3 middle(corners.front().x + half.x, 0, corners.front().z - half.z);

    Node& eye = camera->GetNode();
    // Only a scene whose script has set its controller has a distance to keep.
    const Ref<SceneController>& controller = Global::Instance().sceneCtrl;
    if (controller && Input::Instance().IsButtonHeld(0)) {
        middle.x += creep;
        eye.SetPosition(middle - eye.Forward() * controller->CameraDistance());
    }
    DebugLines::Instance().Add(middle, eye.Position(), green);
    // Measured anew, as the camera may have moved since `corners` was taken.
    Outline(GameUtils::GetCameraViewPoint(*camera, distance));
}

} // namespace tarnwick
