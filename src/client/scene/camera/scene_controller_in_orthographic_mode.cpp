/*
 * Steps orthographic cameras, where zooming changes the size of the view and not the distance.
 * SetCameraSize and ChangeCameraSizeTo alter `size` and raise `isChange`; the next
 * SetCameraPosition advances the size, hands it to the cameras and clamps the view. SetCamera must
 * come before the first limited step, since the clamping reads the ground node it stores.
 */
#include "client/scene/camera/scene_controller_in_orthographic_mode.h"

#include "client/core/utils/log.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<SceneControllerInOrthographicMode> registration;

void LogMeaningless(std::string_view property) {
    GameUtils::LogError(fmt::format("正交相机 {} 无意义", property));
}

} // namespace

void SceneControllerInOrthographicMode::SetCamera(Camera& mainCamera, const Ref<Node>& collider,
                                                  MouseEventCallBack callBack, float minSize,
                                                  float maxSize, LayerMask layers, float,
                                                  Vector4 bounds, SceneObject& ground) {
    Attach(mainCamera, collider, std::move(callBack), layers, bounds);
    std::ranges::move(mainCamera.Owner().GetComponentsInTree<Camera>(),
                      std::back_inserter(allCamera));
    ground2DRoot = ground;
    // The size starts three quarters of the way up, so 4 to 12 gives 10, and reaches the cameras
    // in the next step.
    size.SetRange(minSize, maxSize);
}

void SceneControllerInOrthographicMode::Dispose() {
    ground2DRoot = nullptr;
    SceneController::Dispose();
}

void SceneControllerInOrthographicMode::SetCameraPosition(bool isMove) {
    // Both glides advance before RectLimit, which reads the new size and point; clamping first
    // would use the previous step's view.
    size.Step();
    StepPoint(isMove);
    UpdateAllCameraSize();
    const std::optional<Vector3> limited = isLimitRect ? RectLimit() : std::nullopt;
    if (limited) targetPoint = *limited;
    PlaceCamera(limited.value_or(point), fixedDistance);
    FinishStep(size);
}

void SceneControllerInOrthographicMode::SetCameraSize(float value, bool isTouch) {
    size.SetClamped(value, isTouch);
    isChange = true;
}

std::pair<float, Vector3> SceneControllerInOrthographicMode::ForceCameraSize(float value) {
    const float before = size.value;
    // This also ends a running glide, because value and target are now equal and the next step
    // finds no way left.
    size.Force(value);
    PlaceCamera(point, fixedDistance);
    UpdateAllCameraSize();
    return {before, point};
}

void SceneControllerInOrthographicMode::ChangeCameraSizeTo(float value, MoveCallBack callBack,
                                                           float speed) {
    // An earlier callback is replaced without being called. The wanted size is not clamped, so the
    // glide may end outside the range.
    moveDistanceCallBack = std::move(callBack);
    size.GlideTo(value, speed);
    isChange = true;
}

void SceneControllerInOrthographicMode::UpdateAllCameraSize() {
    for (const Ref<Camera>& each : allCamera) {
        if (each) each->orthographicSize = size.value;
    }
}

void SceneControllerInOrthographicMode::MoveTo(float, MoveCallBack, float) {
    GameUtils::LogError("正交镜头 距离变化无意义");
}

float SceneControllerInOrthographicMode::CameraDistance() const {
    LogMeaningless("CameraDistance");
    return fixedDistance;
}

void SceneControllerInOrthographicMode::SetCameraDistanceSpeed(float) {
    LogMeaningless("CameraDistanceSpeed");
}

void SceneControllerInOrthographicMode::SetCameraDistanceDelta(float) {
    LogMeaningless("CameraDistanceDelta");
}

void SceneControllerInOrthographicMode::SetCameraSpringBackDistance(float) {
    LogMeaningless("CameraSpringBackDistance");
}

std::optional<Vector3> SceneControllerInOrthographicMode::RectLimit() const {
    const Node& ground = ground2DRoot->GetNode();
    const Vector2 local = ground.InverseTransformPoint(point);
    // Half the view: the size is its height and the screen's shape gives its width, so size 10 on
    // 1920 by 1080 makes (-17.8, 10).
    const Vector2 toTopLeft(-size.value * Screen::Width() / Screen::Height(), size.value);
    const std::optional<Vector2> middle = ClampView(local + toTopLeft, local - toTopLeft);
    if (!middle) return std::nullopt;
    return ground.TransformPoint({*middle, 0});
}

} // namespace tarnwick
