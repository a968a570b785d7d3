/*
 * Each operation runs inside `WithValue`, which lends the action a stack with the table in slot 1,
 * and what it pushes comes after that. Named lookups share `PushPath`, which walks a dotted name
 * and leaves the tables it passed on the stack. `Function` keeps a reference to what it finds,
 * while `Call` uses the function on the spot. A missing function is an empty result, with a
 * warning on request, not an exception.
 */
#include "binding/runtime/lua_table.h"

#include <lua.hpp>

#include "base/log.h"

namespace tarnwick {

// `lua_objlen` runs no metamethod, and in a sequence with holes it may stop at any border.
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

namespace {

/// Pushes what a dotted name leads to from the table on top of the stack. False when a part of the
/// way is not a table.
bool PushPath(lua_State* lua, std::string_view name) {
    // For "LuaMain.Update", the first pass takes 0 to 7 and the second 8 to 14, where `end` meets
    // the size. Testing for a table before each lookup keeps a nil part from raising an error. The
    // last value is not tested, so callers check that it is a function.
    for (std::size_t begin = 0;;) {
        if (!lua_istable(lua, -1)) return false;
        const std::size_t end = std::min(name.find('.', begin), name.size());
        Stack::PushString(lua, name.substr(begin, end - begin));
        lua_gettable(lua, -2);
        if (end == name.size()) return true;
        begin = end + 1;
    }
}

void LogMissing(std::string_view name, IfMissing ifMissing) {
    if (ifMissing == IfMissing::Log) Log::Warning("The script function {} is not defined", name);
}

} // namespace

LuaFunction LuaTable::Function(std::string_view name, IfMissing ifMissing) const {
    LuaFunction function;
    WithValue([&](lua_State* lua) {
        if (PushPath(lua, name) && lua_isfunction(lua, -1)) function = LuaFunction({lua, -1});
    });
    if (!function) LogMissing(name, ifMissing);
    return function;
}

std::optional<Args> LuaTable::Call(std::string_view name, const Args& arguments,
                                   IfMissing ifMissing) const {
    std::optional<Args> results;
    WithValue([&](lua_State* lua) {
        if (!PushPath(lua, name) || !lua_isfunction(lua, -1)) return;
        // The function replaces the table in slot 1 and the cut drops the tables passed on the
        // way, so arguments begin at slot 2.
        lua_replace(lua, 1);
        lua_settop(lua, 1);
        Stack::PushAll(lua, arguments);
        Stack::CallFirst(lua, LUA_MULTRET);
        results = Stack::ReadAll(lua);
    });
    if (!results) LogMissing(name, ifMissing);
    return results;
}

void LuaTable::WithField(const Value& key, StackAction read) const {
    WithValue([&](lua_State* lua) {
        Stack::PushValue(lua, key);
        // The value takes the key's place in slot 2, which is where `Get` reads it.
        lua_gettable(lua, 1);
        try {
            read(lua);
        } catch (const BadValue& bad) {
            throw Error("field {}: {}", key.ToText(), bad.what());
        }
    });
}

} // namespace tarnwick
