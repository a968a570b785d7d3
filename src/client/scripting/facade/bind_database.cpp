#include "base/error.h"
#include "base/text.h"
#include "binding/binder/binder.h"
#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/core/utils/log.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/scene/camera/scene_controller.h"
#include "client/scene/map/hex_utils.h"
#include "client/scene/states/fsm.h"
#include "client/scripting/facade/lua_utils.h"

namespace tarnwick {

namespace {

std::string GetDisplayDateByFormat(int time, std::string_view format) {
    return DatabaseManager::Instance().GetDateTime(time).Format(format);
}

std::string GetDisplayDate(int time, bool withTimeOfDay) {
    return GetDisplayDateByFormat(time, withTimeOfDay ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
}

int ServerCode() {
    return ParseNumber<int>(ConnectServerManager::Instance().serverCode).value_or(0);
}

int GetPrevStateScene() {
    const std::shared_ptr<FSM> states = Global::Instance().sceneFSM;
    return states ? states->PrevState() : 0;
}

void SetSceneState(int state) {
    const std::shared_ptr<FSM> states = Global::Instance().sceneFSM;
    if (!states) throw Error("there are no scene states yet");
    // The state left stays up until the next change closes the curtain on it.
    if (!states->Has(state))
        GameUtils::LogWarning(fmt::format("no scene state has the number {}", state));
    states->SetState(state);
}

bool IsTouch(float delay) {
    const Ref<SceneController>& controller = Global::Instance().sceneCtrl;
    return !controller || controller->IsTouch(delay);
}

Vector3 GetMapGridPosition(int x, int y) {
    const auto [px, py] = HexUtils::Instance().GridToWorld(x, y);
    return {px, 0, py};
}

} // namespace

void BindDatabaseFacade(Binder& binder) {
    binder.Static("LuaDBHelper")
        .StaticProperty<&DatabaseManager::SysTime>("SysTime")
        .StaticProperty<&DatabaseManager::SysTimeMS>("SysTimeMS")
        .StaticProperty<&DatabaseManager::ServerTime>("ServerTime")
        .StaticProperty<&DatabaseManager::NextDayTime>("NextDayTime")
        .StaticProperty<&ServerCode>("ServerCode")
        .StaticProperty<&LoadManager::Downloading>("Downloading")
        .Function<&GetDisplayDate>("GetDisplayDate")
        .Function<&GetDisplayDateByFormat>("GetDisplayDateByFormat")
        .Function<&Global::CurrentSceneState>("GetSceneState")
        .Function<&GetPrevStateScene>("GetPrevStateScene")
        .Function<&SetSceneState>("SetSceneState")
        .Function("GetCameraScale", [] { return Global::Instance().sceneCtrl->GetScale(); })
        .Function<&IsTouch>("IsTouch")
        .Function<&ResourceManager::GetConfigText>("GetConfigText")
        .Function<&GetMapGridPosition>("GetMapGridPosition")
        .Function("IsUseSdk", [] { return Global::Instance().isUseSdk; })
        .Function("MarchRecallRequest", [](std::int64_t /*marchId*/) {});
}

} // namespace tarnwick
