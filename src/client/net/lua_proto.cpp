#include "client/net/lua_proto.h"

#include "client/net/client.h"
#include "client/scripting/script_calls.h"

namespace tarnwick {

void LuaProto::ResetLuaHandlerFun() {
    handlerFunc = LuaUtils::FindFunction("LuaReceiver", "Handler");
}

void LuaProto::Send(std::uint16_t id, bool isWait) {
    Client::Instance().Send({.id = id, .bytes = std::exchange(data, {}).value_or("")}, isWait);
}

void LuaProto::Handler(std::uint16_t id, std::string_view body) {
    data.emplace(body);
    handlerFunc.Call(int{id});
    data.reset();
}

} // namespace tarnwick
