#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <lua.hpp>

#include "binding/binder/script_api.h"
#include "binding/convert/boxes.h"
#include "binding/runtime/lua_reference.h"

namespace tarnwick {

/// The interpreter behind a `LuaRuntime`, private to this floor. The runtime, each reference and
/// each call in progress count as one user, and the last of them closes it.
class LuaState {
public:
    /// With the standard libraries, and one user.
    LuaState();

    static LuaState& Of(lua_State* lua);

    void Retain() { ++users; }
    void Release() {
        if (--users == 0) delete this;
    }

    /// Ends the runtime's own use.
    void Retire();

    bool IsClosing() const { return isClosing; }

    /// Runs `action` on an empty stack, where it may raise Lua errors: they leave as `ScriptError`.
    /// Its own exceptions pass unchanged.
    void Protect(StackAction action);

    /// Calls a referenced function and drops its results.
    void Call(int functionKey, std::initializer_list<double> numbers);

    /// Keeps the value at `index` until `Unreference`, under the key that this returns.
    int Reference(lua_State* caller, int index);
    void Unreference(int key);
    void PushReferenced(lua_State* caller, int key);

    /// Pushes the Lua error that stands for `exception`, with the script's place and `context` in
    /// front. An error on its way out of a nested script keeps its text and traceback.
    static void PushError(lua_State* lua, const std::exception& exception,
                          std::string_view context);

    lua_State* const lua;
    ScriptApi api;
    Boxes boxes{api};
    std::function<std::optional<std::string>(const std::string& path)> moduleReader;

private:
    /// LuaJIT does not watch the native stack, so scripts and native code that call each other
    /// without end are stopped here.
    static constexpr int maxDepth = 180;

    struct Failure {
        std::string message;
        std::string traceback;
    };

    ~LuaState();

    static int Open(lua_State* lua);
    static int Resume(lua_State* lua);
    static int Wrap(lua_State* lua);
    static int ResumeWrapped(lua_State* lua);
    static int RunAction(lua_State* lua);
    static int RecordFailure(lua_State* lua);
    [[noreturn]] static void ThrowTooDeep();
    [[noreturn]] void ThrowFailure(lua_State* thread, int pushedCount);

    /// The thread that a call from native code runs on: the one that runs scripts now. A call on
    /// any other thread while a coroutine runs would leave LuaJIT taking the wrong thread for the
    /// running one, and the coroutine's next yield or error would find nothing to catch it.
    lua_State* CallingThread() const { return depth > 0 && running ? running : lua; }

    /// Ends a use that may have given the scripts something to own.
    void Leave();

    int users = 1;
    int depth = 0;
    /// The coroutine that runs, kept by the library's `resume` and `wrap`, which this replaces.
    /// Null while the main thread runs.
    lua_State* running = nullptr;
    /// Referenced values live in a table of their own rather than in the registry: with integer
    /// keys alone it keeps them all in its array part, where looking one up is quickest.
    int referencesKey = LUA_NOREF;
    int handlerKey = LUA_NOREF;
    int runnerKey = LUA_NOREF;
    bool isRetired = false;
    bool isClosing = false;
    const StackAction* nextAction = nullptr;
    std::exception_ptr actionException;
    std::string traceback;
    std::optional<Failure> passingFailure;
};

inline void LuaState::Call(int functionKey, std::initializer_list<double> numbers) {
    // Outside all calls, the message handler and the references are at the bottom of the stack.
    constexpr int handlerSlot = 1;
    constexpr int referencesSlot = 2;
    const bool isNested = depth > 0;
    lua_State* const thread = CallingThread();
    if (isNested) {
        if (depth >= maxDepth) ThrowTooDeep();
        lua_rawgeti(thread, LUA_REGISTRYINDEX, referencesKey);
        lua_rawgeti(thread, -1, handlerKey);
        lua_rawgeti(thread, -2, functionKey);
        lua_remove(thread, -3);
    } else {
        lua_rawgeti(thread, referencesSlot, functionKey);
    }
    for (double number : numbers) lua_pushnumber(thread, number);

    const int count = static_cast<int>(numbers.size());
    Retain();
    ++depth;
    const int status = lua_pcall(thread, count, 0, isNested ? -count - 2 : handlerSlot);
    --depth;
    if (status != 0) ThrowFailure(thread, isNested ? 2 : 1);
    if (isNested) lua_pop(thread, 1);
    Leave();
}

inline void LuaState::Leave() {
    // What scripts own may hold references to them in turn, and would keep the state open for ever.
    if (isRetired && depth == 0) boxes.Disown();
    Release();
}

/// Makes a Lua C function of `function`, which may throw.
template <int (*function)(lua_State*)>
int Raising(lua_State* lua) {
    try {
        return function(lua);
    } catch (const BadValue& bad) {
        LuaState::PushError(lua, bad, bad.position ? fmt::format("argument {}", bad.position) : "");
    } catch (const std::exception& exception) {
        LuaState::PushError(lua, exception, {});
    }
    return lua_error(lua);
}

/// Compiles a chunk and pushes it as a function, or raises the syntax error.
void PushChunk(lua_State* lua, std::string_view source, std::string_view name);

} // namespace tarnwick
