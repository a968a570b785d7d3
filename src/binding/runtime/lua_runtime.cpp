/*
 * Sets up an interpreter for scripts and gives native code its entry points. Work on the Lua stack
 * goes through the state's Protect, so an action starts with an empty stack and finds what it
 * pushes first at index 1. The constructor replaces print and the disk loaders, then takes the
 * globals table, through which Function, Call and Require find their targets. On destruction the
 * globals reference goes before Retire runs, as members are destroyed in reverse order.
 */
#include "binding/runtime/lua_runtime.h"

#include "base/log.h"
#include "base/text.h"
#include "binding/binder/binder.h"
#include "binding/binder/install.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace {

// Upvalue 1 is the tostring found at start-up, so a script that redefines the global does not
// change print.
int Print(lua_State* lua) {
    std::string line;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
        lua_pushvalue(lua, lua_upvalueindex(1));
        lua_pushvalue(lua, index);
        lua_call(lua, 1, 1);
        if (index > 1) line += '\t';
        // The call has consumed the function and its argument, so the result lies just above the
        // arguments: at 3 for print(a, b).
        line += Stack::ReadString({lua, count + 1});
        lua_pop(lua, 1);
    }
    Log::Info(line);
    return 0;
}

// Answers as require expects of a loader: a function to run, or a string to add to its error
// message. "ui.menu" is looked up as "ui/menu".
int FindModule(lua_State* lua) {
    const std::string path = ReplaceAll(luaL_checkstring(lua, 1), ".", "/");
    const auto reader = LuaState::Of(lua).moduleReader;
    if (const auto source = reader ? reader(path) : std::nullopt) {
        PushChunk(lua, *source, path);
    } else {
        lua_pushfstring(lua, "\n\tno script '%s'", path.c_str());
    }
    return 1;
}

// Leaves three values on the stack, the field on top.
void PushPackageField(lua_State* lua, const char* name) {
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_getfield(lua, -1, "package");
    lua_getfield(lua, -1, name);
    luaL_checktype(lua, -1, LUA_TTABLE);
}

/// The first loader, which serves preloaded modules, stays.
void ReplaceDiskLoaders(lua_State* lua) {
    PushPackageField(lua, "loaders");
    // Of four loaders, 4 and 3 are cleared here and 2 is overwritten below.
    for (int index = static_cast<int>(lua_objlen(lua, -1)); index > 2; --index) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, index);
    }
    lua_pushcfunction(lua, Raising<FindModule>);
    lua_rawseti(lua, -2, 2);
}

} // namespace

LuaRuntime::LuaRuntime() : state(new LuaState) {
    state->Protect([this](lua_State* lua) {
        lua_getglobal(lua, "tostring");
        lua_pushcclosure(lua, Raising<Print>, 1);
        lua_setglobal(lua, "print");
        ReplaceDiskLoaders(lua);
        globals = LuaTable({lua, LUA_GLOBALSINDEX});
    });
}

LuaRuntime::~LuaRuntime() = default;

void LuaRuntime::Retire::operator()(LuaState* state) const {
    state->Retire();
}

void LuaRuntime::Bind(const std::function<void(Binder&)>& declare) {
    Binder binder(state->api);
    declare(binder);
    state->Protect([](lua_State* lua) { InstallApi(lua); });
}

const ScriptApi& LuaRuntime::Api() const {
    return state->api;
}

void LuaRuntime::OpenModule(const NativeModule& module) {
    state->Protect([&](lua_State* lua) {
        lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
        lua_pushcfunction(lua, module.open);
        lua_pushstring(lua, module.name);
        // The result is what gets stored, so the opener has to return its module.
        lua_call(lua, 1, 1);
        lua_setfield(lua, 1, module.name);
    });
}

void LuaRuntime::PreloadModule(const NativeModule& module) {
    state->Protect([&](lua_State* lua) {
        PushPackageField(lua, "preload");
        lua_pushcfunction(lua, module.open);
        lua_setfield(lua, -2, module.name);
    });
}

void LuaRuntime::SetModuleReader(ModuleReader reader) {
    state->moduleReader = std::move(reader);
}

Value LuaRuntime::Require(std::string_view name) {
    // Using the scripts' own require means that a module loaded before is not run again.
    return Function("require").Invoke<Value>(name);
}

Args LuaRuntime::Run(std::string_view source, std::string_view chunkName) {
    Args results;
    state->Protect([&](lua_State* lua) {
        PushChunk(lua, source, chunkName);
        Stack::CallFirst(lua, LUA_MULTRET);
        results = Stack::ReadAll(lua);
    });
    return results;
}

LuaTable LuaRuntime::NewTable() {
    LuaTable table;
    state->Protect([&](lua_State* lua) {
        lua_newtable(lua);
        table = LuaTable({lua, 1});
    });
    return table;
}

void LuaRuntime::CollectGarbage() {
    state->Protect([](lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT, 0); });
}

} // namespace tarnwick
