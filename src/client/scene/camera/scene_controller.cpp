/*
 * Keeps a camera looking at a point on the ground from a given distance, glides both, and holds
 * the view inside a rectangle. Setters and `MoveTo` mostly record targets; `SetCameraPosition`
 * then does the work of one step, from advancing the glides to placing the camera and calling
 * back. `SetCamera` has to come first, as the steps use the camera without a test. The helpers
 * that take a `Zoom` leave it to the caller which value is being zoomed.
 */
#include "client/scene/camera/scene_controller.h"

#include "base/clock.h"
#include "client/core/geometry/view_points.h"
#include "client/core/message.h"
#include "client/core/msg_cmd.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/object/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace tarnwick {

namespace {

const Registration<SceneController> registration;

// A glide covers a share of the remaining way at each step and might not reach its end exactly, so
// this close counts as there.
constexpr float arrivalDistance = 0.01f;
constexpr int rightButton = 1;
constexpr float degreesPerPixel = 0.1f;
constexpr float pivotRayLength = 100;

} // namespace

void SceneController::SetCamera(Camera& controlled, const Ref<Node>& collider,
                                MouseEventCallBack callBack, float minDistance, float maxDistance,
                                LayerMask layers, float, Vector4 bounds) {
    Attach(controlled, collider, std::move(callBack), layers, bounds);
    distance.SetRange(minDistance, maxDistance);
}

void SceneController::Dispose() {
    movePositionCallBack = nullptr;
    moveDistanceCallBack = nullptr;
    mouseEventCallBack = nullptr;
    camera = nullptr;
    touchCollider = nullptr;
}

void SceneController::SetCameraPosition(bool isMove) {
    distance.Step();
    StepPoint(isMove);
    // The camera is placed before the limit is checked, because `RectLimit` measures the view from
    // where the camera stands.
    Vector3 position = PlaceCamera(point, distance.value);
    if (const std::optional<Vector3> limited = isLimitRect ? RectLimit() : std::nullopt) {
        // The target moves too. Otherwise a glide would pull against the border at every step and
        // not arrive, and its callback would wait.
        point = targetPoint = *limited;
        position = PlaceCamera(point, distance.value);
    }
    if (touchCollider) touchCollider->SetPosition(OnGround(position));
    FinishStep(distance);
}

void SceneController::SetCameraDistance(float value, bool isTouch) {
    distance.SetClamped(value, isTouch);
    isChange = true;
}

std::pair<float, Vector3> SceneController::ForceCameraDistance(float value) {
    const float before = distance.value;
    distance.Force(value);
    PlaceCamera(point, value);
    return {before, point};
}

// A glide that is still under way is replaced, and its callback is dropped without a call.
void SceneController::MoveTo(Vector3 position, MoveCallBack callBack, float speed) {
    movePositionCallBack = std::move(callBack);
    cameraMoveSpeed = speed;
    targetPoint = position;
    SetMoveData([this] { LerpMove(); });
}

void SceneController::MoveTo(float toDistance, MoveCallBack callBack, float speed) {
    moveDistanceCallBack = std::move(callBack);
    distance.GlideTo(toDistance, speed);
    isChange = true;
}

void SceneController::SetMoveData(MoveFunction function) {
    moveFunction = std::move(function);
    isMovePosition = isChange = true;
}

void SceneController::StopMove(bool force) {
    Stop(distance, force);
}

void SceneController::MoveCall(MoveCallBack& callBack) {
    // The slot is emptied before the call, so a callback can start another `MoveTo` and the new
    // callback stays in place.
    if (const MoveCallBack once = std::exchange(callBack, nullptr)) once();
}

void SceneController::SetRotation() {
    const Input& input = Input::Instance();
    if (!input.IsButtonHeld(rightButton) || input.MouseDelta() == Vector2()) return;

    const std::optional<Vector3> hit = GameUtils::GetClickPosition(
        *camera, Vector2(Screen::Width() / 2, Screen::Height() / 2), "TouchCollider",
        pivotRayLength, LayerMask::Only(Layers::FromName("Touch")));
    if (hit) point = {hit->x, 0, hit->z};

    // Without a hit the camera turns about the origin and `point` stays as it was.
    const Vector3 pivot = hit ? point : Vector3();
    // 30 pixels of mouse movement turn the camera by 3 degrees.
    const Quaternion turn = FromEuler({0, input.MouseDelta().x * degreesPerPixel, 0});
    Node& eye = camera->GetNode();
    eye.SetPosition(pivot + turn * (eye.Position() - pivot));
    eye.SetRotation(turn * eye.Rotation());
}

void SceneController::StartShake(float, float distanceOffset, int shakeSpeed, int shakeNumber,
                                 float shakeReduce) {
    // An offset of 2 at speed 4 gives a step time of 0.5. The path goes up by the offset and back
    // to zero, so a shake ends where it began.
    shake = {.points = {Vector3(), Axis::up * distanceOffset, Vector3()},
             .speed = shakeSpeed,
             .number = shakeNumber,
             .reduce = shakeReduce,
             .stepTotalTime = std::abs(distanceOffset) / shakeSpeed};
}

bool SceneController::IsTouch(float timeout) const {
    return Clock::Instance().RealTime() - prevTouchTime < timeout;
}

float SceneController::GetScale() const {
    // At four times the nearest distance the scale is sqrt(1/4) * 1.5 = 0.75; at the nearest it is
    // 1.5.
    return std::sqrt(distance.min / distance.value) * 1.5f;
}

Ref<Node> SceneController::CameraTransform() const {
    return camera ? Ref<Node>(camera->GetNode()) : nullptr;
}

Vector3 SceneController::CameraRotation() const {
    return camera->GetNode().EulerAngles();
}

void SceneController::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("isOperate", isOperate);
    fields("isCanMove", isCanMove);
    fields("isScale", isScale);
    fields("isLimitRect", isLimitRect);
    fields("cameraDistanceDelta", cameraDistanceDelta);
}

void SceneController::OnCreate() {
    prevTouchTime = Clock::Instance().RealTime();
}

void SceneController::Attach(Camera& controlled, const Ref<Node>& collider,
                             MouseEventCallBack callBack, LayerMask layers, Vector4 bounds) {
    camera = controlled;
    touchCollider = collider;
    mouseEventCallBack = std::move(callBack);
    layerMask = layers;
    rect = bounds;
    multiTouch = true;
}

Vector3 SceneController::PlaceCamera(Vector3 lookAt, float back) {
    Node& eye = camera->GetNode();
    const Vector3 position = lookAt - eye.Forward() * back;
    eye.SetPosition(position);
    return position;
}

void SceneController::StepPoint(bool isMove) {
    if (!isMove) {
        targetPoint = point;
        EndPointGlide();
    } else if (isMovePosition && moveFunction) {
        // The copy keeps the function alive while it runs, even if it sets another `moveFunction`.
        const MoveFunction keptForTheCall = moveFunction;
        keptForTheCall();
    }
}

void SceneController::FinishStep(const Zoom& zoom) {
    // The point's callback waits for the zoom, also for one that the zoom's own callback starts.
    if (!zoom.isGliding) MoveCall(moveDistanceCallBack);
    // Worked out after the zoom's callback, which may have started a new glide of either kind.
    isChange = zoom.isGliding || isMovePosition;
    if (!isChange) MoveCall(movePositionCallBack);
    Message::Instance().Send(MsgCMD::CameraChange);
}

// With force, both glides end without their callbacks. Without it, the zoom goes on and just the
// point's target is drawn back to the point, provided the camera follows it.
void SceneController::Stop(Zoom& zoom, bool force) {
    if (force) {
        isChange = zoom.isGliding = isMovePosition = false;
        moveDistanceCallBack = nullptr;
        movePositionCallBack = nullptr;
    }
    if (isOperate && isCanMove) targetPoint = point;
}

std::optional<Vector3> SceneController::RectLimit() const {
    const Vector3 topLeft = GameUtils::GetCameraViewPoint(*camera, 0, 1, distance.value);
    const Vector3 bottomRight = GameUtils::GetCameraViewPoint(*camera, 1, 0, distance.value);
    const auto middle = ClampView({topLeft.x, topLeft.z}, {bottomRight.x, bottomRight.z});
    if (!middle) return std::nullopt;
    return Vector3(middle->x, 0, middle->y);
}

// Gives the middle of the view after moving it inside the bounds, or nothing if it already fits.
// Up is the larger y. With bounds 0, 100, 100, 0, a view from (-10, 50) to (30, 20) is 40 by 30;
// its left edge moves to 0, so the middle is (20, 35). If the view sticks out on two opposite
// sides, left and top win.
std::optional<Vector2> SceneController::ClampView(Vector2 topLeft, Vector2 bottomRight) const {
    const float left = rect.x, top = rect.y, right = rect.z, bottom = rect.w;
    const Vector2 size = glm::abs(bottomRight - topLeft);
    const bool isInside =
        topLeft.x >= left && bottomRight.x <= right && topLeft.y <= top && bottomRight.y >= bottom;
    if (isInside) return std::nullopt;

    const float x = topLeft.x < left ? left : bottomRight.x > right ? right - size.x : topLeft.x;
    const float y = topLeft.y > top ? top : bottomRight.y < bottom ? bottom + size.y : topLeft.y;
    return Vector2(x + size.x / 2, y - size.y / 2);
}

void SceneController::LerpMove() {
    // A step of 0.02 seconds at speed 5 covers a tenth of the remaining way, so the glide slows as
    // it nears its target.
    point = Lerp(point, targetPoint, Clock::Instance().DeltaTime() * cameraMoveSpeed);
    if (glm::distance(point, targetPoint) > arrivalDistance) return;
    point = targetPoint;
    EndPointGlide();
}

void SceneController::EndPointGlide() {
    isMovePosition = false;
    // The speed given to `MoveTo` holds for that glide alone.
    cameraMoveSpeed = usualGlideSpeed;
}

} // namespace tarnwick
