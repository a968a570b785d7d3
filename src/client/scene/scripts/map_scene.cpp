/*
 * Passes the map's entry, exit and late frame step to the scripts, and does small jobs on the
 * fields they fill: hiding the ground, turning a cell into a world position, storing the visible
 * area in MapUtils and restoring the camera.
 */
#include "client/scene/scripts/map_scene.h"

#include "client/core/geometry/view_points.h"
#include "client/core/utils/log.h"
#include "client/scene/camera/scene_controller.h"
#include "client/scene/map/map_utils.h"
#include "client/scripting/script_calls.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

const Registration<MapScene> registration;

constexpr float viewMargin = 3;
constexpr float farViewMargin = 8; ///< A tilted camera sees more of the ground at the top.

} // namespace

void MapScene::Init() {
    LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "EnterMapScene", {*this});
}

void MapScene::Dispose() {
    LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "ExitMapScene");
}

void MapScene::FullScreenView(bool state) {
    if (!floorContainer) return;
    floorContainer->SetActive(!state);
    gridContainer->SetActive(!state);
}

void MapScene::MapJumpPos(int posX, int posY) {
    const auto [px, py] = HexUtils::Instance().GridToWorld(posX, posY);
    // The map lies in the x-z plane, so the second world coordinate goes to z.
    scenePos = {px, 0, py};
}

void MapScene::SetCameraViewPoint() {
    // Without a camera the area stored last stays in place.
    if (!mCamera) return GameUtils::LogError("mCamera is null");
    const auto corners = GameUtils::GetCameraViewPoint(*mCamera, sceneCtrl->CameraDistance());
    MapUtils& map = MapUtils::Instance();
    // The first corner is the upper left one and the last the lower right. Corners at x 10, z 30
    // and x 20, z 12 give left 7, top 38, right 23 and bottom 9.
    map.rectLeftTopX = corners.front().x - viewMargin;
    map.rectLeftTopY = corners.front().z + farViewMargin;
    map.rectRightBottomX = corners.back().x + viewMargin;
    map.rectRightBottomY = corners.back().z - viewMargin;
}

void MapScene::LeaveAllianceBuildView() {
    sceneCtrl->ForceCameraDistance(tempDis);
    sceneCtrl->point = tempPos;
    sceneCtrl->SetCameraPosition(false);
    armyContainer->SetActive(true);
    lineContainer->SetActive(true);
}

void MapScene::OnLateUpdate() {
    LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "MapSceneLateUpdate", {*this});
}

} // namespace tarnwick
