#pragma once

#include "base/maths.h"
#include "client/core/message.h"
#include "client/scene/camera/scene_controller.h"
#include "engine/scene/component.h"

namespace tarnwick {

class SceneControllerIn2dMode;
class WallHollowOutHandler;

/// The scripts' anchor in the castle. It also carries out their two messages about the wall.
class CastleScene final : public Component, public IMessage {
public:
    void Init();
    void Dispose();

    /// Hides the land while a view covers the whole screen.
    void FullScreenView(bool state);

    void RecvMsg(int cmd, const Args& data) override;

    // The castle has no animations, pointer handling or fog of its own, so these do nothing.
    void OnAnimFinish(float /*time*/) {}
    void MouseEventHandler(SceneController::MouseEvent /*type*/, bool /*isOnUI*/,
                           bool /*isStopped*/) {}
    void SetFog() {}

    Ref<SceneControllerIn2dMode> sceneCtrl; ///< For the scripts to fill.
    Ref<SceneObject> scenePos;
    Ref<SceneObject> sceneLand;

private:
    void SetWall(const Args& edges);
    void SetOpenings(const Value& openings);

    Ref<WallHollowOutHandler> wallHandler;
    Rect wallRect;
};

/// What the castle's scene tells the scripts about one building slot.
class CastleBuildingPosData final : public Component {
public:
    void Declare(Fields& fields) override;

    Vector2 logicPos;
    int logicSize = 0;
    int type = 0;
    int id = 0;
    std::string extraData1;
    std::string extraData2;
    std::string extraData3;
    std::string extraData4;
};

} // namespace tarnwick
