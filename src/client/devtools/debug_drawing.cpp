/*
 * Two drawing aids driven by the left mouse button, each set up in OnStart and polled in OnUpdate.
 * The line turns pointer positions into world points at a fixed depth and hands them to a renderer
 * that it adds to its own object. The rectangle keeps two screen corners, from which OnUpdate
 * scales the listed objects and Submit builds the quads.
 */
#include "client/devtools/debug_drawing.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<DrawLine> lineRegistration;
const Registration<DrawRect> rectRegistration;

constexpr std::string_view shaderName = "Particles/Additive";
constexpr float lineWidth = 0.1f;
constexpr float minStep = 0.1f;
constexpr float selectedScale = 1.1f;
constexpr float fillAlpha = 0.1f;

} // namespace

void DrawLine::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("c1", c1);
    fields("c2", c2);
}

void DrawLine::OnStart() {
    scanPos = GetNode().Position();
    lineRenderer = Owner().AddComponent<LineRenderer>();
    lineRenderer->SetSharedMaterial(Material::FromShader(shaderName));
    lineRenderer->SharedMaterial()->SetMainTexture(Texture::White());
    lineRenderer->startColor = c1;
    lineRenderer->endColor = c2;
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
}

void DrawLine::OnUpdate() {
    const Input& input = Input::Instance();
    if (!input.WasButtonPressed(0) && !input.IsButtonHeld(0)) return;
    const Camera& camera = *Camera::Main();
    if (input.WasButtonPressed(0)) {
        // The depth is measured once per stroke, from the place the object had at OnStart, so a
        // stroke stays at one depth even if the object moves.
        depth = camera.WorldToScreenPoint(scanPos).z;
        lineRenderer->points.clear();
    }
    const Vector3 point = camera.ScreenToWorldPoint({input.MousePosition(), depth});
    Offer(point);
    if (input.WasButtonPressed(0)) first_pos = point;
}

void DrawLine::Offer(Vector3 point) {
    // Skips a point only when it is near on both axes: after (0, 0), (0.05, 0.05) is dropped but
    // (0.05, 0.12) is added. Depth is not compared.
    if (std::abs(point.x - first_pos.x) < minStep && std::abs(point.y - first_pos.y) < minStep)
        return;
    first_pos = lineRenderer->points.emplace_back(point);
    Log::Info("new point: ({:.1f}, {:.1f}, {:.1f})+{}", point.x, point.y, point.z,
              lineRenderer->points.size());
}

void DrawRect::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("rectColor", rectColor);
    fields("objList", objList);
}

void DrawRect::OnStart() {
    rectMat = Material::FromShader(shaderName);
    rectMat->SetMainTexture(Texture::White());
    rectMat->SetRenderQueue(Queues::overlay);
    mCamera = Camera::Main();
}

void DrawRect::OnUpdate() {
    const Input& input = Input::Instance();
    if (input.WasButtonPressed(0)) start = input.MousePosition();
    // Only a press can begin a drag, which then lasts while the button is held. After the release
    // `end` stays put, so the last rectangle goes on selecting.
    drawRectangle = (drawRectangle || input.WasButtonPressed(0)) && input.IsButtonHeld(0);
    if (drawRectangle) end = input.MousePosition();
    drawRectangle ? StartDrawing() : StopDrawing();

    const Camera& camera = *mCamera;
    // The z bounds keep out objects nearer than the near plane or past the far one, even if they
    // project inside the rectangle.
    const Vector3 min(glm::min(start, end), camera.nearClip);
    const Vector3 max(glm::max(start, end), camera.farClip);
    for (const Ref<Node>& object : objList) {
        const Vector3 seen = camera.WorldToScreenPoint(object->Position());
        // Clamping changes nothing exactly when the point lies inside the box, edges included. The
        // scale is overwritten on each update, so a listed object cannot keep one of its own.
        object->SetLocalScale(Vector3(glm::clamp(seen, min, max) == seen ? selectedScale : 1));
    }
}

void DrawRect::Submit(DrawList& list) {
    const Camera& camera = list.GetCamera();
    // Only the camera on this same object gets the rectangle, so the component must sit beside a
    // camera to be seen.
    if (&camera.Owner() != &Owner()) return;
    const auto fill = [&](Vector2 min, Vector2 max, Color color) {
        const std::span<Vertex> quad = list.AddQuads({.material = rectMat.Get()}, 1);
        for (int i = 0; i < 4; ++i) {
            // Just beyond the near plane, so that the plane does not clip the quad.
            const Vector3 onScreen(glm::mix(min, max, quadCorners[i]), camera.nearClip * 1.01f);
            quad[i] = {camera.ScreenToWorldPoint(onScreen), quadCorners[i], color.ToBytes()};
        }
    };

    const Vector2 min = glm::min(start, end);
    const Vector2 max = glm::max(start, end);
    fill(min, max, rectColor.WithAlpha(fillAlpha));
    // Edges are one unit thick and grow towards larger coordinates: from x 10 to 50, the sides
    // cover 10 to 11 and 50 to 51.
    for (const float x : {min.x, max.x}) fill({x, min.y}, {x + 1, max.y}, rectColor);
    for (const float y : {min.y, max.y}) fill({min.x, y}, {max.x, y + 1}, rectColor);
}

} // namespace tarnwick
