/*
 * Owns one interpreter and carries calls and errors across its border with native code. Referenced
 * values sit in a table of the registry under integer keys. Protect hands an action to RunAction,
 * which runs it as a Lua call; a C++ exception is stored there and thrown again once that call has
 * returned. For a Lua error, RecordFailure notes the traceback and ThrowFailure turns both into a
 * ScriptError. Replacements for coroutine.resume and coroutine.wrap keep track of the running
 * coroutine.
 */
#include "binding/runtime/lua_state.h"

#include "base/scope_exit.h"
#include "binding/runtime/script_error.h"

namespace tarnwick {

namespace {

/// In the registry, where references take the positive keys.
constexpr int stateKey = -1;

std::string ErrorText(lua_State* lua, int index) {
    // The type is asked for because lua_tolstring would turn a number on the stack into a string.
    if (lua_type(lua, index) != LUA_TSTRING) return "the error has no text";
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

} // namespace

LuaState::LuaState() : lua(luaL_newstate()) {
    if (!lua) throw Error("there is no memory for a script runtime");
    // Open allocates and can raise; under lua_cpcall that comes back as a status.
    if (lua_cpcall(lua, Open, this) != 0) {
        // Copied before lua_close frees the message. The destructor does not run when the
        // constructor throws, hence the explicit close.
        const std::string reason = ErrorText(lua, -1);
        lua_close(lua);
        throw Error("the script runtime did not open: {}", reason);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, referencesKey);
    lua_rawgeti(lua, -1, handlerKey);
    lua_insert(lua, 1);
}

LuaState::~LuaState() {
    // Finalisers may still call in and out, which must not close the state a second time.
    isClosing = true;
    users = depth = 1;
    lua_close(lua);
}

int LuaState::Open(lua_State* lua) {
    LuaState& state = *static_cast<LuaState*>(lua_touserdata(lua, 1));
    lua_rawseti(lua, LUA_REGISTRYINDEX, stateKey);
    luaL_openlibs(lua);
    // No side traces. The library's compiler gives a function with a variable number of
    // arguments the wrong ones in a side trace, once native code has called it with other counts:
    // `(...)` reads the second argument for the first. Root traces, which compile the loops, stay.
    lua_getglobal(lua, "jit");
    lua_getfield(lua, -1, "opt");
    lua_getfield(lua, -1, "start");
    lua_pushliteral(lua, "maxside=0");
    lua_call(lua, 1, 0);
    lua_pop(lua, 2);
    constexpr int expectedReferences = 256;
    lua_createtable(lua, expectedReferences, 0);
    state.referencesKey = luaL_ref(lua, LUA_REGISTRYINDEX);
    // Creating a C function allocates and can raise, so both are made here under protection and
    // later only fetched by key.
    lua_pushcfunction(lua, RecordFailure);
    state.handlerKey = state.Reference(lua, -1);
    lua_pushcfunction(lua, RunAction);
    state.runnerKey = state.Reference(lua, -1);
    lua_pop(lua, 2);

    lua_getglobal(lua, "coroutine");
    lua_getfield(lua, -1, "resume");
    lua_pushlightuserdata(lua, &state);
    // The closure holds the library's resume as upvalue 1 and the state as upvalue 2. Wrap gets
    // this closure in turn, so wrapped coroutines are tracked too.
    lua_pushcclosure(lua, Resume, 2);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -3, "resume");
    lua_pushcclosure(lua, Wrap, 1);
    lua_setfield(lua, -2, "wrap");
    lua_pop(lua, 1);
    state.boxes.Open(lua);
    return 0;
}

// Coroutines share the registry of their main thread, so this works from any of them.
LuaState& LuaState::Of(lua_State* lua) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, stateKey);
    void* state = lua_touserdata(lua, -1);
    lua_pop(lua, 1);
    return *static_cast<LuaState*>(state);
}

// Leaves the caller's stack as it was: luaL_ref takes the copy, and the pop removes the table.
int LuaState::Reference(lua_State* caller, int index) {
    lua_pushvalue(caller, index);
    lua_rawgeti(caller, LUA_REGISTRYINDEX, referencesKey);
    lua_insert(caller, -2);
    const int key = luaL_ref(caller, -2);
    lua_pop(caller, 1);
    return key;
}

void LuaState::Unreference(int key) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, referencesKey);
    luaL_unref(lua, -1, key);
    lua_pop(lua, 1);
}

void LuaState::PushReferenced(lua_State* caller, int key) {
    lua_rawgeti(caller, LUA_REGISTRYINDEX, referencesKey);
    lua_rawgeti(caller, -1, key);
    lua_remove(caller, -2);
}

void LuaState::Retire() {
    isRetired = true;
    Leave();
}

void LuaState::Protect(StackAction action) {
    // Keeps the state open even if the action drops the last reference to it.
    Retain();
    const ScopeExit release = [this] { Release(); };
    // RunAction reads this pointer as it starts, so a nested Protect inside the action can
    // overwrite it without harm.
    nextAction = &action;
    Call(runnerKey, {});
    if (actionException) std::rethrow_exception(std::exchange(actionException, nullptr));
}

// The library's own resume does the work, on the stack as it was given: (coroutine, arguments...).
int LuaState::Resume(lua_State* lua) {
    LuaState& state = *static_cast<LuaState*>(lua_touserdata(lua, lua_upvalueindex(2)));
    lua_State* const resumed = lua_tothread(lua, 1);
    luaL_argcheck(lua, resumed, 1, "coroutine expected");
    // If main resumes A and A resumes B, running goes back to A after B and to null after A.
    const ScopeExit back = [&state, lua] { state.running = lua == state.lua ? nullptr : lua; };
    state.running = resumed;
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

int LuaState::Wrap(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    lua_State* const thread = lua_newthread(lua);
    lua_pushvalue(lua, 1);
    lua_xmove(lua, thread, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, -2);
    // Upvalue 1 is the tracking resume and upvalue 2 the thread, which the closure thereby keeps
    // from being collected.
    lua_pushcclosure(lua, ResumeWrapped, 2);
    return 1;
}

// As the library's wrap: the results without the flag, or the coroutine's error raised again, with
// the caller's place in front of a text.
int LuaState::ResumeWrapped(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(2));
    lua_insert(lua, 2);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    // The flag is at index 1: for (true, 5, 6) the top is 3, and the upper two are returned.
    if (lua_toboolean(lua, 1)) return lua_gettop(lua) - 1;
    lua_settop(lua, 2);
    if (lua_isstring(lua, 2)) {
        luaL_where(lua, 1);
        lua_insert(lua, 2);
        lua_concat(lua, 2);
    }
    return lua_error(lua);
}

int LuaState::RunAction(lua_State* lua) {
    LuaState& state = Of(lua);
    // Storing the exception keeps its type for Protect's caller and keeps it from unwinding
    // through Lua's frames. An error raised by Lua is not caught here and goes on to the handler.
    try {
        (*state.nextAction)(lua);
    } catch (const std::exception&) {
        state.actionException = std::current_exception();
    }
    return 0;
}

void LuaState::ThrowTooDeep() {
    throw Error("scripts and native code are nested more than {} calls deep", maxDepth);
}

void LuaState::ThrowFailure(lua_State* thread, int pushedCount) {
    // Message and traceback are copied out before the pop gives up the stack slot that holds the
    // message.
    const ScriptError error(ErrorText(thread, -1), std::exchange(traceback, {}));
    lua_pop(thread, pushedCount);
    Leave();
    throw error;
}

// Runs as the message handler, before the stack unwinds, while the failing frames can still be
// listed.
int LuaState::RecordFailure(lua_State* lua) {
    if (!lua_isstring(lua, 1) && !luaL_callmeta(lua, 1, "__tostring")) {
        lua_pushfstring(lua, "a %s value was raised as an error", luaL_typename(lua, 1));
    }
    // Turns a number into a string in place, since ErrorText accepts only strings: error(42)
    // becomes "42".
    lua_tostring(lua, -1);

    LuaState& state = Of(lua);
    // A ScriptError that passed through native code left its traceback in PushError, and that one
    // reaches deeper than a new one would. The message has to match, as a script may have caught
    // that error and failed later for another reason. The exchange drops the old entry in either
    // case.
    const std::optional<Failure> inner = std::exchange(state.passingFailure, std::nullopt);
    if (inner && inner->message == ErrorText(lua, -1)) {
        state.traceback = inner->traceback;
    } else {
        luaL_traceback(lua, lua, nullptr, 1);
        state.traceback = ErrorText(lua, -1);
        lua_pop(lua, 1);
    }
    return 1;
}

void LuaState::PushError(lua_State* lua, const std::exception& exception,
                         std::string_view context) {
    if (const auto* inner = dynamic_cast<const ScriptError*>(&exception)) {
        // The text is passed on unchanged, so that RecordFailure can recognise it; it gets no
        // second place in front.
        Of(lua).passingFailure = {inner->what(), inner->Trace()};
        return lua_pushstring(lua, inner->what());
    }
    // The place is that of the nearest script, past the accessors of the binder itself.
    std::string place;
    lua_Debug frame;
    for (int level = 1; place.empty() && lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        // Native functions have no current line, and chunks whose name starts with '=' are passed
        // over.
        if (frame.currentline > 0 && frame.source[0] != '=') {
            place = fmt::format("{}:{}: ", frame.short_src, frame.currentline);
        }
    }
    const char* separator = context.empty() ? "" : ": ";
    lua_pushstring(lua,
                   fmt::format("{}{}{}{}", place, context, separator, exception.what()).c_str());
}

// Compiles without running and leaves the function on top. A syntax error is raised as a Lua
// error, so callers need a protected frame. The "@" marks the name as a file name, which messages
// then show as it is.
void PushChunk(lua_State* lua, std::string_view source, std::string_view name) {
    const std::string label = (name.starts_with('=') ? "" : "@") + std::string(name);
    if (luaL_loadbuffer(lua, source.data(), source.size(), label.c_str()) != 0) lua_error(lua);
}

} // namespace tarnwick
