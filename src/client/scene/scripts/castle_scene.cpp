/*
 * Finds the castle's two scene objects, resets their shaders and hands itself to the scripts,
 * which then shape the wall by messages. SetCastleWall stores the wall's rectangle and looks up
 * its handler; SetCastleWallHollowOut gives that handler the stored rectangle with the openings,
 * so the wall has to be set before its openings. Init and Dispose walk the same message list, so
 * what one registers the other removes.
 */
#include "client/scene/scripts/castle_scene.h"

#include "base/log.h"
#include "client/core/geometry/materials.h"
#include "client/core/msg_cmd.h"
#include "client/core/utils/device_state.h"
#include "client/scene/visuals/wall_hollow_out_handler.h"
#include "client/scripting/script_calls.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick {

namespace {

const Registration<CastleScene> sceneRegistration;
const Registration<CastleBuildingPosData> slotRegistration;

constexpr int wallMessages[] = {MsgCMD::SetCastleWall, MsgCMD::SetCastleWallHollowOut};
constexpr float openingHeight = 4;

Ref<SceneObject> FindAndResetShaders(std::string_view name) {
    const Ref<SceneObject> object = World::Instance().Find(name);
    if (object) GameUtils::ResetShader(*object);
    return object;
}

} // namespace

void CastleScene::Init() {
    scenePos = FindAndResetShaders("ScenePos");
    sceneLand = FindAndResetShaders("SceneLand");
    // Registered before the scripts enter, so that a wall message they send from there already
    // finds its receiver.
    for (const int cmd : wallMessages) Message::Instance().Add(cmd, *this);
    LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "EnterCastleScene", {*this});
}

void CastleScene::Dispose() {
    // The scene goes however its scripts end.
    Guarded([] { LuaUtils::CallFunctionNoNeedReturnValue("SceneManager", "ExitCastleScene"); });
    for (const int cmd : wallMessages) Message::Instance().Remove(cmd, *this);
    // Guarded as well, so that an error while the object is switched off does not skip the GC
    // call.
    Guarded([this] { Owner().SetActive(false); });
    GameUtils::GC(true);
}

void CastleScene::FullScreenView(bool state) {
    if (sceneLand) sceneLand->SetActive(!state);
}

void CastleScene::RecvMsg(int cmd, const Args& data) {
    if (cmd == MsgCMD::SetCastleWall) SetWall(data);
    if (cmd == MsgCMD::SetCastleWallHollowOut) SetOpenings(ArgAt(data, 0));
}

void CastleScene::SetWall(const Args& edges) {
    const auto edge = [&](int index) -> float {
        return RoundToInt(ArgAt(edges, index).AsDouble());
    };
    // The scripts send the edges as left, top, right, bottom, while the rectangle takes its lower
    // left corner first: 2, 7, 10, 1 gives the corners (2, 1) and (10, 7).
    const float left = edge(0), top = edge(1), right = edge(2), bottom = edge(3);
    wallRect = Rect::FromCorners({left, bottom}, {right, top});

    const Ref<SceneObject> wall = World::Instance().Find("mc_wall");
    // A repeated message reuses the handler that is already on the wall. Without a wall object the
    // handler becomes null, and later openings are ignored.
    wallHandler = wall ? wall->GetOrAddComponent<WallHollowOutHandler>() : nullptr;
}

void CastleScene::SetOpenings(const Value& openings) {
    if (!wallHandler || openings.IsNil()) return;
    std::vector<Rect> rects;
    for (const Value& opening : openings.AsArgs()) {
        const Vector3 cornerAndWidth = opening.As<Vector3>();
        // The z component carries the width, and the height is fixed: (3, 1, 2) becomes {3, 1, 2,
        // 4}.
        rects.push_back({cornerAndWidth.x, cornerAndWidth.y, cornerAndWidth.z, openingHeight});
    }
    wallHandler->UpdateHollowData(wallRect, rects);
}

void CastleBuildingPosData::Declare(Fields& fields) {
    Component::Declare(fields);
    fields("logicPos", logicPos);
    fields("logicSize", logicSize);
    fields("type", type);
    fields("id", id);
    fields("extraData1", extraData1);
    fields("extraData2", extraData2);
    fields("extraData3", extraData3);
    fields("extraData4", extraData4);
}

} // namespace tarnwick
