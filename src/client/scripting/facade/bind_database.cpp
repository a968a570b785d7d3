/*
 * Registers the script table for time, server, scene state, camera and map queries. Entries lead
 * straight to a manager's function where that fits, and otherwise to the small adapters here. The
 * adapters turn native values into script-friendly ones and decide what a script gets while an
 * object does not exist yet: a default for queries, an error for a change of state.
 */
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

// The shared path for dates: the stamp becomes a date through the database manager, and the
// pattern is applied to that.
std::string GetDisplayDateByFormat(int time, std::string_view format) {
    return DatabaseManager::Instance().GetDateTime(time).Format(format);
}

// Picks one of two fixed patterns, so both forms get the same conversion as a script's own
// pattern.
std::string GetDisplayDate(int time, bool withTimeOfDay) {
    return GetDisplayDateByFormat(time, withTimeOfDay ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd");
}

// The session keeps the code as text. Text that does not parse as a number also gives 0, so 0
// alone does not tell a script that there is no session.
int ServerCode() {
    return ParseNumber<int>(ConnectServerManager::Instance().serverCode).value_or(0);
}

int GetPrevStateScene() {
    // A copy of the pointer, which keeps the machine alive for the length of the call even if the
    // global one is replaced.
    const std::shared_ptr<FSM> states = Global::Instance().sceneFSM;
    return states ? states->PrevState() : 0;
}

// Without a machine there is nothing to hold the request for later, so the script gets an error at
// once.
void SetSceneState(int state) {
    const std::shared_ptr<FSM> states = Global::Instance().sceneFSM;
    if (!states) throw Error("there are no scene states yet");
    // The state left stays up until the next change closes the curtain on it.
    if (!states->Has(state))
        GameUtils::LogWarning(fmt::format("no scene state has the number {}", state));
    // Reached for an unknown number too: the warning reports it but does not stop the change.
    states->SetState(state);
}

// The test for a controller comes first, so without one the delay plays no part and the answer is
// yes.
bool IsTouch(float delay) {
    const Ref<SceneController>& controller = Global::Instance().sceneCtrl;
    return !controller || controller->IsTouch(delay);
}

// The map lies flat in the xz plane: the second coordinate of the cell's place becomes z, and the
// height is 0.
Vector3 GetMapGridPosition(int x, int y) {
    const auto [px, py] = HexUtils::Instance().GridToWorld(x, y);
    return {px, 0, py};
}

} // namespace

// The quoted names are what scripts use, so renaming a C++ function leaves scripts working while
// changing a string breaks them. Properties are read without a call; functions are called. The
// longer strings describe the results to script authors and have to follow any change in the
// adapters' defaults. The march recall entry accepts its number and ignores it, so a script that
// calls it carries on without an error.
void BindDatabaseFacade(Binder& binder) {
    binder.Static("LuaDBHelper")
        .StaticProperty<&DatabaseManager::SysTime>("SysTime",
                                                   "the server's time stamp now, in whole seconds")
        .StaticProperty<&DatabaseManager::SysTimeMS>(
            "SysTimeMS", "the server's time stamp now, in seconds with the fraction")
        .StaticProperty<&DatabaseManager::ServerTime>(
            "ServerTime", "the server's date and time now, as \"yyyy-MM-dd HH:mm:ss\"")
        .StaticProperty<&DatabaseManager::NextDayTime>(
            "NextDayTime", "the time left until the server's midnight, as \"01:00:29\"")
        .StaticProperty<&ServerCode>(
            "ServerCode", "the number of the server that the session is on, 0 before it has one")
        .StaticProperty<&LoadManager::Downloading>("Downloading",
                                                   "whether a background download is under way")
        .Function<&GetDisplayDate>("GetDisplayDate",
                                   "a server time stamp as \"yyyy-MM-dd\", or with true "
                                   "\"yyyy-MM-dd HH:mm:ss\", in the server's time zone")
        .Function<&GetDisplayDateByFormat>("GetDisplayDateByFormat",
                                           "a server time stamp in the server's time zone, by a "
                                           "pattern such as \"yyyy-MM-dd HH:mm\"")
        .Function<&Global::CurrentSceneState>("GetSceneState",
                                              "a number of the scene states, 0 before there is one")
        .Function<&GetPrevStateScene>("GetPrevStateScene",
                                      "the state before this one, 0 before there is one")
        .Function<&SetSceneState>(
            "SetSceneState",
            "an error before the scene states exist; a number that no state has logs a warning")
        .Function(
            "GetCameraScale", [] { return Global::Instance().sceneCtrl->GetScale(); },
            "how large things that follow the scene camera's zoom should be drawn")
        .Function<&IsTouch>(
            "IsTouch",
            "whether the scene camera was touched within that many seconds; true without one")
        .Function<&ResourceManager::GetConfigText>(
            "GetConfigText",
            "the lines of a table: its own entry, else the asset in the bundle \"Config\"; without "
            "the SDK a file NAME.txt in the data folder stands in for that")
        .Function<&GetMapGridPosition>("GetMapGridPosition",
                                       "where `HexUtils` places that cell of the world map")
        .Function("IsUseSdk", [] { return Global::Instance().isUseSdk; })
        .Function(
            "MarchRecallRequest", [](std::int64_t /*marchId*/) {}, "does nothing");
}

} // namespace tarnwick
