#include "client/net/lua_proto.h"

#include "client/net/client.h"
#include "client/scripting/script_calls.h"

namespace tarnwick {

void LuaProto::ResetLuaHandlerFun() {
    handlerFunc = LuaUtils::FindFunction("LuaReceiver", "Handler");
}

void LuaProto::SetData(std::optional<std::string> bytes) {
    if (!bytes) return data.reset();
    kept = std::move(*bytes);
    data = kept;
}

void LuaProto::Send(std::uint16_t id, bool isWait) {
    Packet packet{.id = id, .bytes = std::string(data.value_or(""))};
    data.reset();
    Client::Instance().Send(std::move(packet), isWait);
}

void LuaProto::Handler(std::uint16_t id, std::string_view body) {
    data = body;
    try {
        handlerFunc.Call(int{id});
    } catch (const std::exception&) {
        // A failed handler leaves the body set, and the packet that holds it is about to go.
        if (data && data->data() == body.data()) SetData(std::string(*data));
        throw;
    }
    data.reset();
}

} // namespace tarnwick
