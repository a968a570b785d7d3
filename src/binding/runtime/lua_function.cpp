#include "binding/runtime/lua_function.h"

#include "binding/runtime/lua_state.h"

namespace tarnwick {

Args LuaFunction::Apply(const Args& arguments) const {
    Args results;
    if (!*this) return results;
    WithValue([&](lua_State* lua) {
        Stack::PushAll(lua, arguments);
        Stack::CallFirst(lua, LUA_MULTRET);
        results = Stack::ReadAll(lua);
    });
    return results;
}

LuaState& LuaFunction::BeginDirectCall(lua_State*& lua) const {
    LuaState& state = PushAtHome();
    lua = state.lua;
    return state;
}

void LuaFunction::FinishDirectCall(LuaState& state, int argumentCount) {
    state.FinishCall(argumentCount);
}

} // namespace tarnwick
