/*
 * Converts points between the world, the viewport and the screen, and builds the matrices for
 * drawing. The conversions share `HalfSizeAt`, which gives the extent of the view at a distance
 * and is where perspective and orthographic cameras differ. The screen versions only scale by the
 * pixel size and pass through the viewport ones. Enabling a camera seats it in the pipeline's
 * roster, from which `Main` finds its camera.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/object/fields.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<Camera> registration;
}

Ref<Camera> Camera::Main() {
    Camera* main = RenderPipeline::Instance().cameras.Find(
        [](const Camera& camera) { return camera.Owner().Tag() == "MainCamera"; });
    return main ? Ref<Camera>(*main) : nullptr;
}

std::span<Camera* const> Camera::All() {
    return RenderPipeline::Instance().SortedCameras();
}

void Camera::Render() {
    RenderPipeline::Instance().Render(*this);
}

int Camera::PixelWidth() const {
    return target ? target->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return target ? target->Height() : Screen::Height();
}

float Camera::Aspect() const {
    // Without the cast, this would divide whole numbers and drop the fraction.
    return static_cast<float>(PixelWidth()) / PixelHeight();
}

Matrix4 Camera::WorldToView() const {
    const Quaternion undo = conjugate(GetNode().Rotation());
    // The inverse of the node's placement: a point p becomes undo * (p - position). The scale is
    // left at 1 on purpose of the class's rule, so a scaled node does not distort the view.
    return Compose(undo * -GetNode().Position(), undo, Vector3(1));
}

Matrix4 Camera::Projection() const {
    // `glm::frustum` expects its sides as measured on the near plane.
    const Vector2 half = HalfSizeAt(nearClip);
    return isOrthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                          : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    const Vector2 half = HalfSizeAt(view.z);
    // At distance 0 a perspective view has no size, and the division below would fail. Behind such
    // a camera the half size is negative and points come out mirrored, so callers should look at z
    // first.
    if (half.y == 0) return {0, 0, view.z};
    return {Vector2(view) / half * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes `WorldToViewportPoint`: 0 to 1 becomes -1 to 1, then units at that distance. (0.5,
    // 0.5, 10) lies 10 units straight ahead.
    const Vector3 view((Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // Dividing by 1 passes z through, as it is a distance and not pixels.
    return screen / Vector3(PixelWidth(), PixelHeight(), 1);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return viewport * Vector3(PixelWidth(), PixelHeight(), 1);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // How far the ray moves sideways for each unit forward. Orthographic rays are parallel, so
    // theirs is zero.
    const Vector2 slope = isOrthographic ? Vector2() : (viewport * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorldPoint({viewport, nearClip}),
            GetNode().Rotation() * normalize(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint({screen, 0}));
}

void Camera::Declare(Fields& fields) {
    Component::Declare(fields);
    DeclareAll(fields, *this, StoredFields());
}

void Camera::OnEnable() {
    RenderPipeline::Instance().cameras.Join(*this, seat);
}

void Camera::OnDisable() {
    seat.Leave();
}

Vector2 Camera::HalfSizeAt(float distance) const {
    const float height =
        isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

} // namespace tarnwick
