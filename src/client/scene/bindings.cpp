#include "client/scene/bindings.h"

#include "binding/binder/binder.h"
#include "client/core/global.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/scene/camera/scene_controller_in_2d_mode.h"
#include "client/scene/camera/scene_controller_in_orthographic_mode.h"
#include "client/scene/map/map_utils.h"
#include "client/scene/scripts/battle_new_scene.h"
#include "client/scene/scripts/castle_scene.h"
#include "client/scene/scripts/map_scene.h"
#include "client/scene/visuals/flag_wave.h"
#include "client/scripting/arguments.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {

void BindGrid(Binder& binder) {
    binder.Static("HexUtils")
        .Doc("Turns cells of the world map into places in the scene and back.")
        .Function<&HexUtils::SetSize>("SetSize")
        .StaticProperty<&HexUtils::GridSize>("GridSize")
        .StaticProperty<&HexUtils::GridRadius>("GridRadius")
        .Function<&HexUtils::GetVertexOff>("GetVertexOff")
        .Function<&HexUtils::GridToWorld>("GridToWorld")
        .Function<&HexUtils::WorldToGrid>("WorldToGrid")
        .Function<&HexUtils::GridToWorldOld>("GridToWorldOld")
        .Function<&HexUtils::WorldToGridOld>("WorldToGridOld")
        .StaticField<&HexUtils::even1>("even1")
        .StaticField<&HexUtils::even2>("even2")
        .StaticField<&HexUtils::even3>("even3")
        .StaticField<&HexUtils::even4>("even4")
        .StaticField<&HexUtils::radix1>("radix1")
        .StaticField<&HexUtils::radix2>("radix2")
        .StaticField<&HexUtils::radix3>("radix3");

    binder.Class<HexData>("HexData")
        .Doc("A cell of the world map, with a type for each of its sides.")
        .Constructor<>()
        .Method<&HexData::SetLType>("SetLType")
        .Method<&HexData::GetLType>("GetLType")
        .Method<&HexData::Clear>("Clear")
        .Field<&HexData::x>("x")
        .Field<&HexData::y>("y")
        .Field<&HexData::l>("l")
        .Field<&HexData::c>("c");
}

void BindMap(Binder& binder) {
    binder.Static("MapUtils")
        .Doc("The measures of the world map and the mini map, and conversions between them.")
        .Constant("MaxPosX", MapUtils::MaxPosX)
        .Constant("MaxPosY", MapUtils::MaxPosY)
        .StaticProperty<&MapUtils::MiniMapScale>("MiniMapScale")
        .Function<&MapUtils::GetSceneBound>("GetSceneBound")
        .Function<&MapUtils::RectGridToWorld>("RectGridToWorld")
        .Function<&MapUtils::RectWorldToGrid>("RectWorldToGrid")
        .Function<&MapUtils::IsPointRect>("IsPointRect")
        .Function<&MapUtils::IsLineIntersectRect>("IsLineIntersectRect")
        .Function<&MapUtils::MiniMapGridToWorld>("MiniMapGridToWorld")
        .Function<&MapUtils::MiniMapWorldToGrid>("MiniMapWorldToGrid")
        .Function<&MapUtils::P2V>("P2V")
        .Function<&MapUtils::V2P>("V2P")
        .Function<&MapUtils::GetWorldMapData>("GetWorldMapData")
        .StaticField<&MapUtils::isBigMap>("isBigMap")
        .StaticField<&MapUtils::rectLeftTopX>("rectLeftTopX")
        .StaticField<&MapUtils::rectLeftTopY>("rectLeftTopY")
        .StaticField<&MapUtils::rectRightBottomX>("rectRightBottomX")
        .StaticField<&MapUtils::rectRightBottomY>("rectRightBottomY")
        .StaticField<&MapUtils::floorWidth>("floorWidth")
        .StaticField<&MapUtils::floorHeight>("floorHeight")
        .StaticField<&MapUtils::floorOffsetX>("floorOffsetX")
        .StaticField<&MapUtils::floorOffsetY>("floorOffsetY")
        .StaticField<&MapUtils::worldMapGridWidth>("worldMapGridWidth")
        .StaticField<&MapUtils::worldMapGridHeight>("worldMapGridHeight");
}

void BindController(Binder& binder) {
    using Controller = SceneController;
    using CallBack = Controller::MoveCallBack;
    binder.Static("Global")
        .Doc("The state of the whole client: screen measures, build flags, start-up progress and "
             "its main objects.")
        .StaticField<&Global::sceneCtrl>("sceneCtrl");
    binder.Enum<Controller::MouseEvent>("SceneController.MouseEvent",
                                        "The steps of a mouse or touch press.");
    binder.Class<Controller, Component>("SceneController")
        .Doc("Places a perspective camera over the ground and keeps it inside its bounds.")
        .Function<&MakeCallBack>("MouseEventCallBack", "a callback of each step of a press")
        .Function<&MakeCallBack>("MoveCallBack", "a callback of the end of a glide")
        .Method<&Controller::SetCamera>(
            "SetCamera", "the camera, the collider that takes touches, a call for each step of a "
                         "touch, the nearest and farthest distance, the layers and length of the "
                         "touch ray, and the bounds as left, top, right and bottom")
        .Method<&Controller::ResetRect>("ResetRect")
        .Method<&Controller::SetCameraDistance>("SetCameraDistance")
        .Method<&Controller::ForceCameraDistance>("ForceCameraDistance")
        .Method<&Controller::SetCameraPosition>("SetCameraPosition")
        .Method<&Controller::StopMove>("StopMove")
        .Method<&Controller::IsTouch>("IsTouch")
        .Method<&Controller::GetScale>("GetScale")
        .Method<&Controller::Dispose>("Dispose")
        .Method<&Controller::SetRotation>("SetRotation")
        .Method<&Controller::StartShake>(
            "StartShake", "the offsets of position and distance, the speed and number of shakes, "
                          "and how much each is weaker than the last")
        .Method("MoveTo", [](Controller& self, Vector3 position, CallBack callBack,
                             float speed) { self.MoveTo(position, std::move(callBack), speed); })
        .Method("MoveTo", [](Controller& self, float distance, CallBack callBack,
                             float speed) { self.MoveTo(distance, std::move(callBack), speed); })
        .Method("GetIgnoreYPos", [](Controller&, Vector3 position) { return position; })
        .Field<&Controller::point>("Point")
        .Field<&Controller::multiTouch>("MultiTouch")
        .Property<&Controller::CameraDistance>("CameraDistance")
        .Property<&Controller::IsMoveDistance>("IsMoveDistance")
        .Property<&Controller::CameraRotation>("CameraRotation")
        .Property<&Controller::CameraTransform>("CameraTransform")
        .Property<&Controller::MCamera>("MCamera")
        .WriteOnlyProperty<&Controller::SetCameraDistanceSpeed>("CameraDistanceSpeed")
        .WriteOnlyProperty<&Controller::SetCameraDistanceDelta>("CameraDistanceDelta")
        .WriteOnlyProperty<&Controller::SetCameraMoveSpeed>("CameraMoveSpeed")
        .WriteOnlyProperty<&Controller::SetCameraSpringBackDistance>("CameraSpringBackDistance")
        .Property<&Controller::IsMoveDistance, &Controller::SetIsMoveDistance>("isMoveDistance")
        .Field<&Controller::isOperate>("isOperate")
        .Field<&Controller::isCanMove>("isCanMove")
        .Field<&Controller::isScale>("isScale")
        .Field<&Controller::isLimitRect>("isLimitRect")
        .Field<&Controller::cameraDistanceDelta>("cameraDistanceDelta");
}

void BindControllerModes(Binder& binder) {
    using Orthographic = SceneControllerInOrthographicMode;
    binder.Class<SceneControllerIn2dMode, SceneController>("SceneControllerIn2dMode")
        .Doc("A scene controller for a camera that faces the xy plane.");
    binder.Class<Orthographic, SceneController>("SceneControllerInOrthographicMode")
        .Doc("A scene controller for an orthographic camera, which zooms by its size.")
        .Method<&SceneController::SetCamera>("SetCamera")
        .Method<&Orthographic::SetCamera>("SetCamera")
        .Method<&Orthographic::SetCameraSize>("SetCameraSize")
        .Method<&Orthographic::ForceCameraSize>("ForceCameraSize")
        .Method<&Orthographic::UpdateAllCameraSize>("UpdateAllCameraSize")
        .Method<&Orthographic::ChangeCameraSizeTo>("ChangeCameraSizeTo")
        .Property<&Orthographic::CameraSize>("CameraSize")
        .WriteOnlyProperty<&Orthographic::SetCameraSizeChangeSpeed>("CameraSizeChangeSpeed")
        .WriteOnlyProperty<&Orthographic::SetCameraSizeChangeDelta>("CameraSizeChangeDelta")
        .WriteOnlyProperty<&Orthographic::SetCameraSpringBackSize>("CameraSpringBackSize");
}

void BindSceneScripts(Binder& binder) {
    constexpr const char* pressIgnored = "the step of a press, whether it is over the interface "
                                         "and whether it has stopped; does nothing";

    binder.Class<BattleNewScene, Component>("BattleNewScene")
        .Doc("The script of the battle scene, handed to `SceneManager.EnterBattleNewScene`.");

    binder.Class<CastleScene, Component>("CastleScene")
        .Doc("The script of the castle scene, handed to `SceneManager.EnterCastleScene`.")
        .Method<&CastleScene::FullScreenView>("FullScreenView")
        .Method<&CastleScene::OnAnimFinish>("OnAnimFinish", "does nothing")
        .Method<&CastleScene::MouseEventHandler>("MouseEventHandler", pressIgnored)
        .Method<&CastleScene::SetFog>("SetFog", "does nothing")
        .Field<&CastleScene::sceneCtrl>("sceneCtrl")
        .Field<&CastleScene::scenePos>("scenePos")
        .Field<&CastleScene::sceneLand>("sceneLand");

    binder.Class<CastleBuildingPosData, Component>("CastleBuildingPosData")
        .Doc("The place and size of one building slot in the castle scene.")
        .Field<&CastleBuildingPosData::logicPos>("logicPos")
        .Field<&CastleBuildingPosData::logicSize>("logicSize")
        .Field<&CastleBuildingPosData::type>("type")
        .Field<&CastleBuildingPosData::id>("id")
        .Field<&CastleBuildingPosData::extraData1>("extraData1")
        .Field<&CastleBuildingPosData::extraData2>("extraData2")
        .Field<&CastleBuildingPosData::extraData3>("extraData3")
        .Field<&CastleBuildingPosData::extraData4>("extraData4");

    binder.Class<MapScene, Component>("MapScene")
        .Doc("The script of the world map scene, with the containers its objects go in.")
        .Method<&MapScene::FullScreenView>("FullScreenView")
        .Method<&MapScene::MapJumpPos>("MapJumpPos")
        .Method<&MapScene::SetCameraViewPoint>("SetCameraViewPoint")
        .Method<&MapScene::LeaveAllianceBuildView>("LeaveAllianceBuildView")
        .Method<&MapScene::RecvMsg>("RecvMsg", "does nothing")
        .Method<&MapScene::CameraChange>("CameraChange", "does nothing")
        .Method<&MapScene::SetMapPos>("SetMapPos", "does nothing")
        .Method<&MapScene::JumpTraderPos>("JumpTraderPos", "does nothing")
        .Method<&MapScene::SetArmyLine>("SetArmyLine", "does nothing")
        .Method<&MapScene::MouseEventHandler>("MouseEventHandler", pressIgnored)
        .Method<&MapScene::EnterAllianceBuildView>("EnterAllianceBuildView", "does nothing")
        .Field<&MapScene::mCamera>("mCamera")
        .Field<&MapScene::sceneCtrl>("sceneCtrl")
        .Field<&MapScene::floorContainer>("floorContainer")
        .Field<&MapScene::gridContainer>("gridContainer")
        .Field<&MapScene::lineContainer>("lineContainer")
        .Field<&MapScene::armyContainer>("armyContainer")
        .Field<&MapScene::obstacleContainer>("obstacleContainer")
        .Field<&MapScene::decorateContainer>("decorateContainer")
        .Field<&MapScene::territoryRangeContainer>("territoryRangeContainer")
        .Field<&MapScene::nuclearsiloPointContainer>("nuclearsiloPointContainer")
        .Field<&MapScene::downPoint>("downPoint")
        .Field<&MapScene::scenePos>("scenePos")
        .Field<&MapScene::isRequestMapData>("isRequestMapData")
        .Field<&MapScene::tempPos>("tempPos")
        .Field<&MapScene::tempDis>("tempDis");
}

void SetAllianceFlag(SceneObject& object, int index) {
    const Ref<FlagWave> flag = object.GetComponentInTree<FlagWave>();
    if (!flag) return;
    flag->SetFlag(ResourceManager::Instance().GetAsset<Texture>(
        "MapAllianceFlagTex", fmt::format("Tex_AllianceFlag{}", index)));
}

} // namespace

void BindScenes(Binder& binder) {
    BindGrid(binder);
    BindMap(binder);
    BindController(binder);
    BindControllerModes(binder);
    BindSceneScripts(binder);
    binder.Static("LuaUtils").Function<&SetAllianceFlag>("SetAllianceFlag");
}

} // namespace tarnwick
