#pragma once

#include <functional>

#include "base/maths.h"
#include "client/scene/camera/zoom.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tarnwick {

class Camera;

/// Places a camera over the ground: at some distance from a look-at point, with its view kept
/// inside a rectangle. It has no frame hook. The scripts read the input, set points and start
/// glides, and call `SetCameraPosition` once a frame.
class SceneController : public Component {
public:
    enum class MouseEvent { Down, Move, Up, Click };
    using MouseEventCallBack = std::function<void(MouseEvent type, bool isOnUI, bool isStopped)>;
    using MoveCallBack = std::function<void()>;
    using MoveFunction = std::function<void()>;

    /// What `StartShake` was last asked for. Nothing plays it.
    struct Shake {
        std::array<Vector3, 3> points;
        int speed = 200;
        int number = 0;
        float reduce = 0;
        float stepTotalTime = 0;
    };

    /// `rect` is left, top, right and bottom. The camera stays where it is until the next step.
    void SetCamera(Camera& camera, const Ref<Node>& touchCollider, MouseEventCallBack callBack,
                   float minDistance, float maxDistance, LayerMask layerMask, float rayLength,
                   Vector4 rect);
    void ResetRect(Vector4 value) { rect = value; }
    virtual void Dispose();

    /// One step: advances the glides, places the camera and the collider, reports the glides that
    /// have ended, and sends `CameraChange`. Without `isMove` a glide of the point is cut short.
    virtual void SetCameraPosition(bool isMove);

    void SetCameraDistance(float value, bool isTouch);

    /// Moves the camera at once, whatever the limits. Gives the distance and the point from before.
    std::pair<float, Vector3> ForceCameraDistance(float value);

    void MoveTo(Vector3 position, MoveCallBack callBack, float speed);
    virtual void MoveTo(float toDistance, MoveCallBack callBack, float speed);

    /// A glide of the point in which each step is `function`.
    void SetMoveData(MoveFunction function);

    /// With `force` the glides end where they are.
    virtual void StopMove(bool force);

    /// Clears the callback, then calls it.
    static void MoveCall(MoveCallBack& callBack);

    /// While the right mouse button is held, turns the camera about the ground in the middle of the
    /// screen.
    void SetRotation();

    void StartShake(float positionOffset, float distanceOffset, int shakeSpeed, int shakeNumber,
                    float shakeReduce);

    /// The controller sees no touches, so its creation counts as the last one.
    bool IsTouch(float timeout) const;

    /// How large things that follow the zoom should be drawn.
    virtual float GetScale() const;

    const Ref<Camera>& MCamera() const { return camera; }
    Ref<Node> CameraTransform() const;
    Vector3 CameraRotation() const;

    virtual float CameraDistance() const { return distance.value; }
    bool IsMoveDistance() const { return distance.isGliding; }
    void SetIsMoveDistance(bool value) { distance.isGliding = value; }
    void SetCameraMoveSpeed(float value) { cameraMoveSpeed = value; }
    virtual void SetCameraDistanceSpeed(float value) { distance.speed = value; }
    virtual void SetCameraDistanceDelta(float value) { cameraDistanceDelta = value; }
    virtual void SetCameraSpringBackDistance(float value) { distance.springBack = value; }

    void Declare(Fields& fields) override;

    Vector3 point; ///< Looked at from the next step on.
    bool isLimitRect = true;
    bool isChange = false; ///< Another step is needed.
    bool isOperate = true;
    bool isCanMove = true;
    std::optional<Shake> shake;

    // Kept for the scripts' handling of the pointer.
    bool isScale = true;
    bool multiTouch = false;
    float cameraDistanceDelta = 0.025f;
    MouseEventCallBack mouseEventCallBack;

protected:
    void OnCreate() override;

    void Attach(Camera& controlled, const Ref<Node>& collider, MouseEventCallBack callBack,
                LayerMask layers, Vector4 bounds);

    /// Puts the camera that far back from `lookAt`, and gives its position.
    Vector3 PlaceCamera(Vector3 lookAt, float back);
    void StepPoint(bool isMove);
    void FinishStep(const Zoom& zoom);
    void Stop(Zoom& zoom, bool force);

    /// The point to look at in place of `point`, if the view has left the rectangle.
    virtual std::optional<Vector3> RectLimit() const;

    /// The middle of the view once it is back inside the rectangle; nothing if it is inside.
    std::optional<Vector2> ClampView(Vector2 topLeft, Vector2 bottomRight) const;

    /// The point of the ground that is nearest to `position`.
    virtual Vector3 OnGround(Vector3 position) const { return {position.x, 0, position.z}; }

    Ref<Camera> camera;
    LayerMask layerMask;
    Vector3 targetPoint;
    MoveCallBack moveDistanceCallBack;

private:
    void LerpMove();
    void EndPointGlide();

    Ref<Node> touchCollider;
    Vector4 rect;
    Zoom distance;
    float cameraMoveSpeed = usualGlideSpeed;
    bool isMovePosition = false;
    MoveFunction moveFunction;
    MoveCallBack movePositionCallBack;
    double prevTouchTime = 0;
};

} // namespace tarnwick
