/*
 * Calls a function with an argument list whose length is known only at run time, inside
 * WithValue's protected frame.
 */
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

} // namespace tarnwick
