/*
 * Registers the scene code with a binder, so that scripts can use the map measures, the camera
 * controllers and the scene components. `BindScenes` is the way in and passes one binder through a
 * helper for each area. The quoted names are what scripts write, while the template arguments name
 * the C++ members behind them. A member renamed in C++ therefore stops the build here, but a
 * changed quoted name shows up only when a script uses the old one.
 */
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

// Offers the hexagon conversions as functions on a shared table, and `HexData` as a class that
// scripts can create. The measures in `HexUtils` are static, so a call of `SetSize` counts for
// every caller and belongs before the conversions that depend on it. The conversions come in two
// pairs, which should not be mixed: a cell from `WorldToGridOld` goes back through
// `GridToWorldOld`, as its odd columns lie half a row lower.
void BindGrid(Binder& binder) {
    // The neighbour lists are flat, so a script reads them two numbers at a time and adds each
    // pair to its cell. The hexagon with one ring is 7 cells or 14 numbers, with two rings 19
    // cells or 38 numbers, and with three rings 37 cells or 74 numbers. The column's parity
    // chooses the list: column 4 takes an `even` one and column 5 a `radix` one. The wrong list
    // gives cells that are shifted by a row in the neighbouring columns.
    binder.Static("HexUtils")
        .Doc("Turns cells of the world map into places in the scene and back.")
        .Function<&HexUtils::SetSize>(
            "SetSize", "the width of a cell; the corners keep the size of the first call")
        .StaticProperty<&HexUtils::GridSize>("GridSize")
        .StaticProperty<&HexUtils::GridRadius>("GridRadius", "0.8 times a cell's height")
        .Function<&HexUtils::GetVertexOff>(
            "GetVertexOff", "from a hexagon's middle to its corner 1 to 6; zero for any other")
        .Function<&HexUtils::GridToWorld>("GridToWorld",
                                          "where a diamond cell lies in the map's plane, whose y "
                                          "grows the other way from a cell's")
        .Function<&HexUtils::WorldToGrid>("WorldToGrid",
                                          "the diamond cell at a point of the map's plane")
        .Function<&HexUtils::GridToWorldOld>(
            "GridToWorldOld",
            "as `GridToWorld` for the older hexagons, every odd column half a row lower")
        .Function<&HexUtils::WorldToGridOld>("WorldToGridOld",
                                             "as `WorldToGrid` for the older hexagons")
        .StaticField<&HexUtils::even1>(
            "even1",
            "in an even column, the hexagon and the ring around it, as dx, dy, dx, dy and on")
        .StaticField<&HexUtils::even2>(
            "even2", "in an even column, the hexagon and two rings around it, as dx, dy and on")
        .StaticField<&HexUtils::even3>(
            "even3", "in an even column, the hexagon and three rings around it, as dx, dy and on")
        .StaticField<&HexUtils::even4>("even4", "in an even column, the first ring around the "
                                                "hexagon and part of the second, as dx, dy and on")
        .StaticField<&HexUtils::radix1>(
            "radix1",
            "in an odd column, the hexagon and the ring around it, as dx, dy, dx, dy and on")
        .StaticField<&HexUtils::radix2>(
            "radix2", "in an odd column, the hexagon and two rings around it, as dx, dy and on")
        .StaticField<&HexUtils::radix3>(
            "radix3", "in an odd column, the hexagon and three rings around it, as dx, dy and on");

    // The types of the sides share the number `l`, with five bits each, so a type must lie between
    // 0 and 31 or it spills into the bits of another side. Because `SetLType` adds to what is
    // there, setting 3 and then 4 on one side leaves 7, not 4. To change a side, clear the cell
    // and set its sides again. A script that writes `l` itself has to keep to the same packing.
    binder.Class<HexData>("HexData")
        .Doc("A cell of the world map, with a type for each of its sides.")
        .Constructor<>()
        .Method<&HexData::SetLType>(
            "SetLType", "the side and its type, added to what is there, so each side is set once")
        .Method<&HexData::GetLType>("GetLType", "the type of that side")
        .Method<&HexData::Clear>("Clear")
        .Field<&HexData::x>("x")
        .Field<&HexData::y>("y")
        .Field<&HexData::l>("l", "five bits a side")
        .Field<&HexData::c>("c");
}

// Offers the map's limits, its conversions and the static fields that describe the current view.
// The fields are shared by all scripts and the C++ code, so a write from a script changes what the
// next C++ reader sees. Rectangles go in and out as left, top, right and bottom; swapping top and
// bottom gives a rectangle of another meaning and no error from the types.
void BindMap(Binder& binder) {
    // `MiniMapScale` is a property because it follows `isBigMap`: a script that keeps the number
    // must read it again once the flag changes. A length of 300 times the scale is about 1 on the
    // big map and 3 otherwise. `P2V` and `V2P` undo each other, with (12, -3) as "12_-3", so keys
    // made by hand need the same form. `GetWorldMapData` puts the origin in front of the offsets
    // it is asked for: 8 offsets fill the square ring around it and come back as 9 points, or 18
    // numbers.
    binder.Static("MapUtils")
        .Doc("The measures of the world map and the mini map, and conversions between them.")
        .Constant("MaxPosX", MapUtils::MaxPosX)
        .Constant("MaxPosY", MapUtils::MaxPosY)
        .StaticProperty<&MapUtils::MiniMapScale>("MiniMapScale",
                                                 "0.00333 on the big map, else 0.01")
        .Function<&MapUtils::GetSceneBound>(
            "GetSceneBound",
            "what the camera may show, the map and a margin, as left, top, right and bottom")
        .Function<&MapUtils::RectGridToWorld>(
            "RectGridToWorld", "the cell of a plain grid of boxes of that width and height")
        .Function<&MapUtils::RectWorldToGrid>("RectWorldToGrid",
                                              "the box of that grid at a point, with y turned over")
        .Function<&MapUtils::IsPointRect>(
            "IsPointRect",
            "the point, and the rectangle as left, top, right and bottom, edges included")
        .Function<&MapUtils::IsLineIntersectRect>(
            "IsLineIntersectRect", "whether the segment between the two points touches the "
                                   "rectangle of left, top, right and bottom")
        .Function<&MapUtils::MiniMapGridToWorld>("MiniMapGridToWorld")
        .Function<&MapUtils::MiniMapWorldToGrid>("MiniMapWorldToGrid")
        .Function<&MapUtils::P2V>("P2V", "a cell's key, such as \"12_-3\"")
        .Function<&MapUtils::V2P>(
            "V2P", "the cell of a key such as \"12_-3\"; an error for any other text")
        .Function<&MapUtils::GetWorldMapData>(
            "GetWorldMapData", "the origin, then that many offsets along a square spiral around "
                               "it, as x, y, x, y and on; and the length of the spiral's last leg")
        .StaticField<&MapUtils::isBigMap>("isBigMap")
        .StaticField<&MapUtils::rectLeftTopX>("rectLeftTopX", "of the part in view")
        .StaticField<&MapUtils::rectLeftTopY>("rectLeftTopY", "of the part in view")
        .StaticField<&MapUtils::rectRightBottomX>("rectRightBottomX", "of the part in view")
        .StaticField<&MapUtils::rectRightBottomY>("rectRightBottomY", "of the part in view")
        .StaticField<&MapUtils::floorWidth>("floorWidth")
        .StaticField<&MapUtils::floorHeight>("floorHeight")
        .StaticField<&MapUtils::floorOffsetX>("floorOffsetX")
        .StaticField<&MapUtils::floorOffsetY>("floorOffsetY")
        .StaticField<&MapUtils::worldMapGridWidth>("worldMapGridWidth")
        .StaticField<&MapUtils::worldMapGridHeight>("worldMapGridHeight");
}

// Binds the controller together with what a script needs to reach and feed it: the shared
// reference in `Global`, the steps of a press, and the makers of callbacks. The aliases keep the
// long member lists readable and matter to the lambdas below, whose parameter types must name the
// callback exactly.
void BindController(Binder& binder) {
    using Controller = SceneController;
    using CallBack = Controller::MoveCallBack;
    // This one reference is how C++ code such as `CameraView` finds the controller that a script
    // made. It is nil until a scene script sets it, so readers have to test it first.
    binder.Static("Global")
        .Doc("The state of the whole client: screen measures, build flags, start-up progress and "
             "its main objects.")
        .StaticField<&Global::sceneCtrl>(
            "sceneCtrl", "the scene camera's controller that the scene script set, or nil");
    // The dot places the enum under the controller's name, as it is nested in C++. It is bound
    // ahead of the class whose press callback receives its values.
    binder.Enum<Controller::MouseEvent>("SceneController.MouseEvent",
                                        "The steps of a mouse or touch press.");
    // A script calls `SetCamera` before it steps, turns or forces the camera, because those
    // methods use the camera without testing for one; after `Dispose` the same holds again. It
    // then calls `SetCameraPosition` for each step, since the glides advance there and their
    // callbacks are called from there. Names here differ by case alone: `IsMoveDistance` can be
    // read, while `isMoveDistance` can also be written. With distances from 10 to 50 and a
    // spring-back distance of 5, `SetCameraDistance(60)` stops at 50, or at 55 for a touch.
    binder.Class<Controller, Component>("SceneController")
        .Doc("Places a perspective camera over the ground and keeps it inside its bounds.")
        .Function<&MakeCallBack>("MouseEventCallBack", "a callback of each step of a press")
        .Function<&MakeCallBack>("MoveCallBack", "a callback of the end of a glide")
        .Method<&Controller::SetCamera>(
            "SetCamera", "the camera, the collider that takes touches, a call for each step of a "
                         "touch, the nearest and farthest distance, the layers and length of the "
                         "touch ray, and the bounds as left, top, right and bottom")
        .Method<&Controller::ResetRect>("ResetRect", "the bounds as left, top, right and bottom")
        .Method<&Controller::SetCameraDistance>("SetCameraDistance",
                                                "within the nearest and farthest, which a touch "
                                                "(true) may overstep by the spring-back distance")
        .Method<&Controller::ForceCameraDistance>(
            "ForceCameraDistance",
            "at once, whatever the limits; gives the distance and the point from before")
        .Method<&Controller::SetCameraPosition>(
            "SetCameraPosition", "one step: advances the glides, places the camera and the "
                                 "collider, reports the glides that have ended and sends bus "
                                 "message 1005; without true a glide of the point is cut short")
        .Method<&Controller::StopMove>("StopMove", "with true the glides end where they are")
        .Method<&Controller::IsTouch>(
            "IsTouch",
            "whether it was touched within that many seconds; its creation counts as a touch")
        .Method<&Controller::GetScale>("GetScale",
                                       "how large things that follow the zoom should be drawn")
        .Method<&Controller::Dispose>("Dispose")
        .Method<&Controller::SetRotation>("SetRotation",
                                          "while the right mouse button is held, turns the camera "
                                          "about the ground in the middle of the screen")
        .Method<&Controller::StartShake>(
            "StartShake", "the offsets of position and distance, the speed and number of shakes, "
                          "and how much each is weaker than the last")
        .Method(
            "MoveTo",
            [](Controller& self, Vector3 position, CallBack callBack, float speed) {
                // `MoveTo` has two overloads, so its plain address would be ambiguous; the
                // lambda's parameter types pick one. Both go under a single script name, where the
                // first argument decides: a `Vector3` glides the point and a number glides the
                // distance. Each has its own callback slot in the controller, so one glide of each
                // kind can run at once. The callback is moved on because the lambda owns its copy.
                self.MoveTo(position, std::move(callBack), speed);
            },
            "glides the point to a place, or the distance to a length, at that speed, and calls at "
            "the end")
        .Method("MoveTo", [](Controller& self, float distance, CallBack callBack,
                             float speed) { self.MoveTo(distance, std::move(callBack), speed); })
        .Method(
            "GetIgnoreYPos", [](Controller&, Vector3 position) { return position; },
            "gives the point back as it is")
        .Field<&Controller::point>("Point", "looked at from the next step on")
        .Field<&Controller::multiTouch>("MultiTouch", "set once a camera is given")
        .Property<&Controller::CameraDistance>("CameraDistance")
        .Property<&Controller::IsMoveDistance>("IsMoveDistance", "whether the distance is gliding")
        .Property<&Controller::CameraRotation>("CameraRotation")
        .Property<&Controller::CameraTransform>("CameraTransform")
        .Property<&Controller::MCamera>("MCamera")
        .WriteOnlyProperty<&Controller::SetCameraDistanceSpeed>("CameraDistanceSpeed",
                                                                "of the distance's glides")
        .WriteOnlyProperty<&Controller::SetCameraDistanceDelta>("CameraDistanceDelta")
        .WriteOnlyProperty<&Controller::SetCameraMoveSpeed>("CameraMoveSpeed",
                                                            "of the point's glides")
        .WriteOnlyProperty<&Controller::SetCameraSpringBackDistance>(
            "CameraSpringBackDistance",
            "how far a touch may overstep the nearest and farthest distance")
        .Property<&Controller::IsMoveDistance, &Controller::SetIsMoveDistance>("isMoveDistance")
        .Field<&Controller::isOperate>("isOperate",
                                       "with `isCanMove`, whether the camera follows `Point`")
        .Field<&Controller::isCanMove>("isCanMove",
                                       "with `isOperate`, whether the camera follows `Point`")
        .Field<&Controller::isScale>("isScale")
        .Field<&Controller::isLimitRect>("isLimitRect",
                                         "whether the view is kept inside the bounds")
        .Field<&Controller::cameraDistanceDelta>("cameraDistanceDelta");
}

// Binds the two variants of the controller. Both name `SceneController` as their base, which
// `BindController` has bound by then, so the shared members are written down once and a change
// there reaches all three classes.
void BindControllerModes(Binder& binder) {
    using Orthographic = SceneControllerInOrthographicMode;
    // Adds no members of its own. Scripts work with it through what is bound for the base, and
    // choose this class just for its different placing of the camera.
    binder.Class<SceneControllerIn2dMode, SceneController>("SceneControllerIn2dMode")
        .Doc("A scene controller for a camera that faces the xy plane.");
    // Zooms by the camera's size, so the size methods here stand beside the distance methods of
    // the base and take their limits in the same way. With sizes from 5 to 20 and a spring-back
    // size of 2, `SetCameraSize(25)` gives 20, or 22 for a touch, whereas `ForceCameraSize(25)`
    // gives 25. `SetCamera` is bound twice under one name, once with the base's signature and once
    // with the class's own, so the arguments of a call decide which one runs.
    binder.Class<Orthographic, SceneController>("SceneControllerInOrthographicMode")
        .Doc("A scene controller for an orthographic camera, which zooms by its size.")
        .Method<&SceneController::SetCamera>(
            "SetCamera",
            "the same as for a perspective camera and, with a last object, the cameras below it "
            "zoom with it and the bounds lie in the object's xy plane")
        .Method<&Orthographic::SetCamera>("SetCamera")
        .Method<&Orthographic::SetCameraSize>("SetCameraSize",
                                              "within the smallest and largest, which a touch "
                                              "(true) may overstep by the spring-back size")
        .Method<&Orthographic::ForceCameraSize>(
            "ForceCameraSize",
            "at once, whatever the limits; gives the size and the point from before")
        .Method<&Orthographic::UpdateAllCameraSize>("UpdateAllCameraSize",
                                                    "gives the cameras below the main one its size")
        .Method<&Orthographic::ChangeCameraSizeTo>(
            "ChangeCameraSizeTo", "glides the size to that one at that speed, and calls at the end")
        .Property<&Orthographic::CameraSize>("CameraSize")
        .WriteOnlyProperty<&Orthographic::SetCameraSizeChangeSpeed>("CameraSizeChangeSpeed",
                                                                    "of the size's glides")
        .WriteOnlyProperty<&Orthographic::SetCameraSizeChangeDelta>(
            "CameraSizeChangeDelta", "kept for the scripts' handling of a pinch")
        .WriteOnlyProperty<&Orthographic::SetCameraSpringBackSize>(
            "CameraSpringBackSize", "how far a touch may overstep the smallest and largest size");
}

// Binds the components that scene scripts work through. Entries described as doing nothing can
// still be called; without them a script that does so would fail on a missing method. Fields are
// bound straight to the members, so no C++ method runs when a script writes one, and whatever
// depends on the new value has to be called separately.
void BindSceneScripts(Binder& binder) {
    // Shared by the two `MouseEventHandler` entries below. It points to a string literal, which
    // lives as long as the program, so the text remains valid after this function returns.
    constexpr const char* pressIgnored = "the step of a press, whether it is over the interface "
                                         "and whether it has stopped; does nothing";

    // Binds the type without members: scripts can hold the component and hand it on, and use what
    // its base offers.
    binder.Class<BattleNewScene, Component>("BattleNewScene")
        .Doc("The script of the battle scene, handed to `SceneManager.EnterBattleNewScene`.");

    // `FullScreenView` is the method here with an effect on the scene. `sceneCtrl` holds whatever
    // a script puts in it and is a separate reference from `Global.sceneCtrl`, so setting one does
    // not set the other.
    binder.Class<CastleScene, Component>("CastleScene")
        .Doc("The script of the castle scene, handed to `SceneManager.EnterCastleScene`.")
        .Method<&CastleScene::FullScreenView>("FullScreenView",
                                              "hides the land while a view covers the whole screen")
        .Method<&CastleScene::OnAnimFinish>("OnAnimFinish", "does nothing")
        .Method<&CastleScene::MouseEventHandler>("MouseEventHandler", pressIgnored)
        .Method<&CastleScene::SetFog>("SetFog", "does nothing")
        .Field<&CastleScene::sceneCtrl>("sceneCtrl", "for the scripts to fill")
        .Field<&CastleScene::scenePos>("scenePos")
        .Field<&CastleScene::sceneLand>("sceneLand");

    // Plain data on a scene object, one component for each slot. The four extra values carry no
    // meaning on this side of the binding, so scripts that write and read them have to agree on
    // it.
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

    // Several entries depend on each other. `LeaveAllianceBuildView` goes back to `tempPos` and
    // `tempDis`, but `EnterAllianceBuildView` does not store them, so a script has to fill both
    // before the camera leaves its place. `MapJumpPos` changes `scenePos` and nothing more, so
    // moving the camera there is a further step. `SetCameraViewPoint` writes the view into
    // `MapUtils`; scripts that read the `rect` fields there see the camera as it was at the last
    // such call.
    binder.Class<MapScene, Component>("MapScene")
        .Doc("The script of the world map scene, with the containers its objects go in.")
        .Method<&MapScene::FullScreenView>(
            "FullScreenView", "hides the floor and the cells while a view covers the whole screen")
        .Method<&MapScene::MapJumpPos>("MapJumpPos", "sets `scenePos` to a cell")
        .Method<&MapScene::SetCameraViewPoint>(
            "SetCameraViewPoint", "stores in `MapUtils` what the camera sees, with a margin")
        .Method<&MapScene::LeaveAllianceBuildView>(
            "LeaveAllianceBuildView",
            "puts the camera back to `tempPos` and `tempDis`, and shows the armies again")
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

// Changes the picture on an object's flag. Index 7 asks the bundle for "Tex_AllianceFlag7"; the
// number goes into the name as it is, without a range check or leading zeros.
void SetAllianceFlag(SceneObject& object, int index) {
    const Ref<FlagWave> flag = object.GetComponentInTree<FlagWave>();
    // An object without a waving flag is left as it is. The test also comes before the texture is
    // asked for, so such a call loads nothing.
    if (!flag) return;
    flag->SetFlag(ResourceManager::Instance().GetAsset<Texture>(
        "MapAllianceFlagTex", fmt::format("Tex_AllianceFlag{}", index)));
}

} // namespace

// The one function here that other code can call. The controller goes before its modes, which
// refer to it as their base; keep that order when adding a helper, and put a new base class ahead
// of the classes derived from it.
void BindScenes(Binder& binder) {
    BindGrid(binder);
    BindMap(binder);
    BindController(binder);
    BindControllerModes(binder);
    BindSceneScripts(binder);
    // `SetAllianceFlag` is local to this file, so scripts reach it through this entry. Its first
    // parameter is a reference, hence a call needs an existing object.
    binder.Static("LuaUtils")
        .Function<&SetAllianceFlag>(
            "SetAllianceFlag", "the flag of that number, from the bundle \"MapAllianceFlagTex\", "
                               "on the first waving flag on or below the object");
}

} // namespace tarnwick
