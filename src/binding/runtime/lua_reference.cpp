/*
 * Keeps a Lua value alive from native code through a shared Target, which holds a key into the
 * state's reference table. Copies share that Target, and the last to go gives back the key and its
 * hold on the state. Type and address are noted at the start, so asking for them needs no Lua
 * stack.
 */
#include "binding/runtime/lua_reference.h"

#include "base/error.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

struct LuaReference::Target {
    Target(lua_State* lua, int index)
        : state(LuaState::Of(lua)), type(lua_type(lua, index)), address(lua_topointer(lua, index)) {
        if (state.IsClosing()) throw Error("the script runtime is closing");
        key = state.Reference(lua, index);
        state.Retain();
    }

    ~Target() {
        // The key goes back first, since Release can close the state it belongs to.
        state.Unreference(key);
        state.Release();
    }

    LuaState& state;
    int type;
    const void* address;
    int key = LUA_NOREF;
};

LuaReference::LuaReference(lua_State* lua, int index) {
    if (!lua_isnoneornil(lua, index)) target = std::make_shared<Target>(lua, index);
}

bool LuaReference::IsTable() const {
    return target && target->type == LUA_TTABLE;
}

bool LuaReference::IsFunction() const {
    return target && target->type == LUA_TFUNCTION;
}

const char* LuaReference::LuaTypeName() const {
    return target ? lua_typename(target->state.lua, target->type) : "nil";
}

void LuaReference::Push(lua_State* lua) const {
    if (!target) return lua_pushnil(lua);
    // A coroutine has its own lua_State but the same LuaState, so pushing onto one is allowed.
    if (lua != target->state.lua && &LuaState::Of(lua) != &target->state) {
        throw Error("the {} belongs to another script runtime", LuaTypeName());
    }
    target->state.PushReferenced(lua, target->key);
}

bool LuaReference::operator==(const LuaReference& other) const {
    // Numbers have no address, so only copies of one reference to a number are equal.
    return target == other.target ||
           (target && other.target && target->address && target->address == other.target->address);
}

void LuaReference::WithValue(StackAction action) const {
    if (!target) throw Error("the script value is missing");
    target->state.Protect([&](lua_State* lua) {
        Push(lua);
        action(lua);
    });
}

void LuaReference::CallWithNumbers(std::initializer_list<double> numbers) const {
    target->state.Call(target->key, numbers);
}

} // namespace tarnwick
