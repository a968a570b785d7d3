#include "client/core/boot/hot_fix.h"

#include "client/core/database_manager.h"
#include "client/core/global.h"
#include "client/net/lua_proto.h"
#include "client/net/session/connect_server_manager.h"
#include "client/resources/catalogue/resource_manager.h"
#include "client/resources/config/config_manager.h"
#include "client/resources/loading/load_manager.h"
#include "client/resources/pools/pool_manager.h"
#include "client/scripting/lua_manager.h"
#include "client/ui/lists/scroll_item.h"
#include "client/ui/manager/ui_manager.h"

namespace tarnwick {

namespace {

void Reconnect() {
    ConnectServerManager::Instance().Connect(false);
}

void ReloadChangedResources() {
    LoadManager& queue = LoadManager::Instance();
    LoadManager::Ids changed = std::exchange(queue.ReloadHotRes, {});
    LuaManager::Instance().Init();
    LuaProto::Instance().ResetLuaHandlerFun();
    ResourceManager::Instance().ClearAtlas();
    if (changed.empty()) return Reconnect();

    // The views' templates refer to the other bundles.
    std::ranges::stable_partition(changed, [](const std::string& id) { return id != "View"; });
    for (const std::string& id : changed) ResourceManager::Instance().RemoveResource(id, true);
    queue.Load(changed, Reconnect);
}

} // namespace

void ReloadHotFixData() {
    LoadManager& queue = LoadManager::Instance();
    queue.NeedReloadHotRes = false;
    UIManager::Instance().DestroyAllHideView();
    LuaManager::RelaodInstance();
    PoolManager::Instance().Clear();
    ScrollItem::ClearAll();
    Global::Instance().ClearResCheckLuaFunc();
    DatabaseManager::Instance().ClearAllDataBase();
    if (ConfigManager* tables = ConfigManager::Instance()) tables->ClearDataDic();

    queue.RemoveGroup("InitRes");
    queue.LoadGroup("InitRes", ReloadChangedResources, "InitRes");
    UIManager::Instance().Hide(WindowName::LoginView);
    UIManager::Instance().Show(WindowName::LoadingView);
}

} // namespace tarnwick
