#include "client/net/bindings.h"

#include "binding/binder/binder.h"
#include "client/net/lua_proto.h"
#include "client/net/session/connect_server_manager.h"

namespace tarnwick {

void BindNet(Binder& binder) {
    binder.Static("LuaProto")
        .Doc("The scripts' end of the connection to the game server: the body of a message, and "
             "sending.")
        .StaticProperty<&LuaProto::Data, &LuaProto::SetData>(
            "data", "the body: set before `Send`, and read during `LuaReceiver.Handler`")
        .StaticProperty<&LuaProto::Empty>("Empty", "whether `data` is nil or empty")
        .Function("Send", [](std::uint16_t id) { LuaProto::Instance().Send(id, true); })
        .Function<&LuaProto::Send>("Send", "the message's id; sends `data` and clears it, and with "
                                           "`false` shows no wait view until the reply")
        .Function<&LuaProto::ResetLuaHandlerFun>(
            "ResetLuaHandlerFun",
            "looks `LuaReceiver.Handler` up again, which then serves until the next call");

    binder.Static("LuaUtils")
        .Doc("The facade through which scripts reach the client: views, clicks, the bus, sound, "
             "loading and the device.")
        .Function<&ConnectServerManager::ReloadGame>(
            "ReloadGame", "hides every view and goes back to the login state behind the loading "
                          "screen, with a new connection")
        .Function<&ConnectServerManager::ReloadGame>("ServerReloadGame",
                                                     "the same as `ReloadGame`");
}

} // namespace tarnwick
