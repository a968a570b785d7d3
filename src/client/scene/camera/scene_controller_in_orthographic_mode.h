#pragma once

#include <vector>

#include "client/scene/camera/scene_controller.h"

namespace tarnwick {

/// For orthographic cameras, which zoom by their size and stand at a fixed distance. The members
/// that concern the distance log an error. The collider stays where it is.
class SceneControllerInOrthographicMode final : public SceneController {
public:
    static constexpr float fixedDistance = 80;

    /// The cameras below `mainCamera` zoom with it. `rect` lies in the xy plane of `ground2DRoot`.
    void SetCamera(Camera& mainCamera, const Ref<Node>& touchCollider, MouseEventCallBack callBack,
                   float minSize, float maxSize, LayerMask layerMask, float rayLength, Vector4 rect,
                   SceneObject& ground2DRoot);
    void Dispose() override;

    /// The limits move the camera and leave `point` where it was asked to be.
    void SetCameraPosition(bool isMove) override;

    void SetCameraSize(float value, bool isTouch);

    /// At once, whatever the limits. Gives the size and the point from before.
    std::pair<float, Vector3> ForceCameraSize(float value);
    void ChangeCameraSizeTo(float value, MoveCallBack callBack, float speed);
    void UpdateAllCameraSize();
    void StopMove(bool force) override { Stop(size, force); }

    float GetScale() const override { return std::sqrt(size.min / size.value); }
    float CameraSize() const { return size.value; }
    void SetCameraSizeChangeSpeed(float value) { size.speed = value; }
    void SetCameraSizeChangeDelta(float value) { cameraSizeDelta = value; }
    void SetCameraSpringBackSize(float value) { size.springBack = value; }

    using SceneController::MoveTo;
    void MoveTo(float toDistance, MoveCallBack callBack, float speed) override;
    float CameraDistance() const override;
    void SetCameraDistanceSpeed(float value) override;
    void SetCameraDistanceDelta(float value) override;
    void SetCameraSpringBackDistance(float value) override;

    float cameraSizeDelta = 0.025f; ///< Kept for the scripts' handling of a pinch.

private:
    std::optional<Vector3> RectLimit() const override;

    std::vector<Ref<Camera>> allCamera;
    Ref<SceneObject> ground2DRoot;
    Zoom size;
};

} // namespace tarnwick
