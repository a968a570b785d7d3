/*
 * Times calls across the border between C++ and Lua in both directions, through the program's own
 * binding layer and through the bare Lua C API. Both sides of a pair run the same Lua chunk, which
 * defines a global function Work. That chunk must have run before a timing helper looks Work up,
 * which it does once, ahead of the timed loop.
 */
#include <lua.hpp>

#include "binding/binder/binder.h"
#include "binding/runtime/lua_runtime.h"
#include "harness/bench.h"

namespace tarnwick {
namespace {

constexpr int callsPerRound = 1000;

struct Marker : Object {
    const std::string& Name() const override { return name; }
    void DestroyNow() override { Invalidate(); }
    void Place(float x, float y, float z) { position = {x, y, z}; }

    std::string name;
    Vector3 position;
};

using BareLua = std::unique_ptr<lua_State, decltype(&lua_close)>;

BareLua OpenBareLua(const std::string& chunk) {
    BareLua lua(luaL_newstate(), lua_close);
    luaL_openlibs(lua.get());
    if (luaL_dostring(lua.get(), chunk.c_str())) throw Error(lua_tostring(lua.get(), -1));
    return lua;
}

/// Calls the global "Work" through a registry reference, with no message handler.
void TimeBareCalls(benchmark::State& state, lua_State* lua) {
    lua_getglobal(lua, "Work");
    const int work = luaL_ref(lua, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, work);
        if (lua_pcall(lua, 0, 0, 0) != 0) throw Error(lua_tostring(lua, -1));
    }
}

void TimeCachedCalls(benchmark::State& state, LuaRuntime& runtime) {
    const LuaFunction work = runtime.Function("Work");
    for (auto _ : state) work.Call();
}

// The local m reads the global once a round, so the 1,000 calls of Place outweigh the lookup of
// marker.
const std::string placing = fmt::format(
    "function Work() local m = marker for i = 1, {} do m:Place(i, 2, 3) end end", callsPerRound);

void BoundMethod(benchmark::State& state) {
    Marker marker;
    LuaRuntime runtime;
    runtime.Bind([](Binder& binder) {
        binder.Class<Marker>("Marker")
            .Field<&Marker::name>("name")
            .Field<&Marker::position>("position")
            .Method<&Marker::Place>("Place");
    });
    runtime.Globals().Set("marker", marker);
    runtime.Run(placing);
    TimeCachedCalls(state, runtime);
}

int PlaceByHand(lua_State* lua) {
    // The userdata holds the address of a Ref, so the first star yields that pointer and the
    // second the Ref itself.
    const auto& marker = **static_cast<Ref<Marker>**>(luaL_checkudata(lua, 1, "Marker"));
    if (!marker) return luaL_error(lua, "the Marker has been destroyed");
    marker.Get()->Place(luaL_checknumber(lua, 2), luaL_checknumber(lua, 3),
                        luaL_checknumber(lua, 4));
    return 0;
}

/// Its __index is a plain table, the quickest there is, which could serve no properties.
void HandWrittenMethod(benchmark::State& state) {
    Marker marker;
    // Declared before the Lua state, so it outlives the userdata, which holds only its address.
    Ref<Marker> handle = marker;
    const BareLua owner = OpenBareLua(placing);
    lua_State* lua = owner.get();
    *static_cast<Ref<Marker>**>(lua_newuserdata(lua, sizeof(void*))) = &handle;
    // The userdata stays lowest on the stack: the method table goes into the metatable, the
    // metatable onto the userdata, and lua_setglobal then pops the userdata.
    luaL_newmetatable(lua, "Marker");
    lua_newtable(lua);
    lua_pushcfunction(lua, PlaceByHand);
    lua_setfield(lua, -2, "Place");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "marker");
    TimeBareCalls(state, lua);
}

constexpr const char* counting = "local count = 0 function Work() count = count + 1 end";

void CachedCall(benchmark::State& state) {
    LuaRuntime runtime;
    runtime.Run(counting);
    TimeCachedCalls(state, runtime);
}

void BareCall(benchmark::State& state) {
    // The temporary state lives to the end of the full expression, so it closes only after the
    // timing.
    TimeBareCalls(state, OpenBareLua(counting).get());
}

const Bench::Entry method =
    Bench::Comparison{"binding/method", BoundMethod, HandWrittenMethod, 1.5};
const Bench::Entry call = Bench::Comparison{"binding/call into Lua", CachedCall, BareCall, 1.5};

} // namespace
} // namespace tarnwick
