#include "client/net/bindings.h"

#include "binding/binder/binder.h"
#include "client/net/lua_proto.h"
#include "client/net/session/connect_server_manager.h"

namespace tarnwick {

void BindNet(Binder& binder) {
    binder.Static("LuaProto")
        .StaticProperty<&LuaProto::Data, &LuaProto::SetData>("data")
        .StaticProperty<&LuaProto::Empty>("Empty")
        .Function("Send", [](std::uint16_t id) { LuaProto::Instance().Send(id, true); })
        .Function<&LuaProto::Send>("Send")
        .Function<&LuaProto::ResetLuaHandlerFun>("ResetLuaHandlerFun");

    binder.Static("LuaUtils")
        .Function<&ConnectServerManager::ReloadGame>("ReloadGame")
        .Function<&ConnectServerManager::ReloadGame>("ServerReloadGame");
}

} // namespace tarnwick
