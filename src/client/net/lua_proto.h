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

    /// The body being sent or handled. While a handler runs it is still the received packet's,
    /// which spares a copy of every body.
    std::optional<std::string_view> Data() const { return data; }
    void SetData(std::optional<std::string> bytes);

private:
    std::optional<std::string_view> data;
    std::string kept; ///< What `data` shows once a script has set it.
    LuaFunction handlerFunc;
};

} // namespace tarnwick
