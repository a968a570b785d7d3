#pragma once

#include "base/maths.h"
#include "binding/runtime/value.h"
#include "client/scene/camera/scene_controller.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Camera;

/// The scripts' anchor on the world map. They fill its fields, and it gives them a late step in
/// every frame until its object ends, also after `Dispose`.
class MapScene final : public Component {
public:
    void Init();
    void Dispose();

    /// Hides the floor and the cells while a view covers the whole screen.
    void FullScreenView(bool state);

    /// Sets `scenePos` to a cell.
    void MapJumpPos(int posX, int posY);

    /// Stores in `MapUtils` what the camera sees, with a margin.
    void SetCameraViewPoint();

    /// Puts the camera back to `tempPos` and `tempDis`, and shows the armies again.
    void LeaveAllianceBuildView();

    // The scripts place the camera, the armies and the lines on the map, so these do nothing.
    void RecvMsg(int /*cmd*/, const Args& /*data*/) {}
    void CameraChange() {}
    void SetMapPos() {}
    void JumpTraderPos() {}
    void SetArmyLine() {}
    void MouseEventHandler(SceneController::MouseEvent /*type*/, bool /*isOnUI*/,
                           bool /*isStopped*/) {}
    void EnterAllianceBuildView() {}

    Ref<Camera> mCamera;
    Ref<SceneController> sceneCtrl;
    Ref<SceneObject> floorContainer;
    Ref<SceneObject> gridContainer;
    Ref<SceneObject> lineContainer;
    Ref<SceneObject> armyContainer;
    Ref<SceneObject> obstacleContainer;
    Ref<SceneObject> decorateContainer;
    Ref<SceneObject> territoryRangeContainer;
    Ref<SceneObject> nuclearsiloPointContainer;
    Vector3 downPoint;
    Vector3 scenePos;
    bool isRequestMapData = false;
    Vector3 tempPos;
    float tempDis = 0;

private:
    void OnLateUpdate() override;
};

} // namespace tarnwick
