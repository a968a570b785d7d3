#include "binding/runtime/lua_table.h"

#include <lua.hpp>

#include "base/log.h"
#include "base/text.h"

namespace tarnwick {

int LuaTable::Length() const {
    int length = 0;
    WithValue([&](lua_State* lua) { length = static_cast<int>(lua_objlen(lua, 1)); });
    return length;
}

void LuaTable::Set(const Value& key, const Value& value) const {
    WithValue([&](lua_State* lua) {
        Stack::PushValue(lua, key);
        Stack::PushValue(lua, value);
        lua_settable(lua, 1);
    });
}

LuaFunction LuaTable::Function(std::string_view name, IfMissing ifMissing) const {
    LuaFunction function;
    WithValue([&](lua_State* lua) {
        for (std::string_view key : Split(name, '.')) {
            if (!lua_istable(lua, -1)) return;
            Stack::PushString(lua, key);
            lua_gettable(lua, -2);
        }
        if (lua_isfunction(lua, -1)) function = LuaFunction({lua, -1});
    });
    if (!function && ifMissing == IfMissing::Log) {
        Log::Warning("The script function {} is not defined", name);
    }
    return function;
}

void LuaTable::WithField(const Value& key, StackAction read) const {
    WithValue([&](lua_State* lua) {
        Stack::PushValue(lua, key);
        lua_gettable(lua, 1);
        try {
            read(lua);
        } catch (const BadValue& bad) {
            throw Error("field {}: {}", key.ToText(), bad.what());
        }
    });
}

} // namespace tarnwick
