#pragma once

#include "base/single.h"
#include "binding/runtime/lua_function.h"

namespace tarnwick {

/// The scripts' gate to the game server. Bodies cross in `data`, in both directions.
class LuaProto : public Single<LuaProto> {
public:
    LuaProto() { ResetLuaHandlerFun(); }

    /// Looks up "LuaReceiver.Handler", which then serves until this is called again.
    void ResetLuaHandlerFun();

    bool Empty() const { return !data || data->empty(); }

    /// Sends `data` and clears it.
    void Send(std::uint16_t id, bool isWait);

    /// Calls the scripts' handler with `id`, while `data` holds `body`.
    void Handler(std::uint16_t id, std::string_view body);

    std::optional<std::string> data;

private:
    LuaFunction handlerFunc;
};

} // namespace tarnwick
