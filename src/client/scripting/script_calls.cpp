/*
 * Calls Lua functions by module and function name in the runtime of `LuaManager`. `Init` looks up
 * the two frame functions once per start, so that the frame calls need no search by name.
 */
#include "client/scripting/script_calls.h"

#include "client/scripting/lua_manager.h"
#include "fmt/format.h"

namespace tarnwick::LuaUtils {

namespace {

struct FrameFunctions : Single<FrameFunctions> {
    LuaFunction updateFunction;
    LuaFunction lateUpdateFunction;
};

} // namespace

/// "Module.Function", in a buffer on the stack.
struct FullName {
    FullName(std::string_view name, std::string_view func) {
        fmt::format_to(fmt::appender(text), "{}.{}", name, func);
    }

    // The view points into this object's buffer, so it must not outlive the object. A temporary
    // lasts until the end of the call it is passed to.
    operator std::string_view() const { return {text.data(), text.size()}; }

    fmt::memory_buffer text;
};

LuaFunction FindFunction(std::string_view name, std::string_view func) {
    // There is no check for open scripts, because the start-up itself looks functions up before
    // that flag is set.
    return LuaManager::Instance().Lua().Function(FullName(name, func), IfMissing::Log);
}

std::optional<Args> CallFunction(std::string_view name, std::string_view func, const Args& data) {
    if (!LuaManager::Instance().IsLuaSystemOpen()) return std::nullopt;
    return LuaManager::Instance().Lua().Call(FullName(name, func), data, IfMissing::Log);
}

void CallFunctionNoNeedReturnValue(std::string_view name, std::string_view func, const Args& data) {
    LuaManager::Instance().Lua().Call(FullName(name, func), data, IfMissing::Log);
}

void Init() {
    FrameFunctions& frame = FrameFunctions::Instance();
    frame.updateFunction = FindFunction("LuaMain", "Update");
    frame.lateUpdateFunction = FindFunction("LuaMain", "LateUpdate");
}

void LuaUpdate() {
    FrameFunctions::Instance().updateFunction.Call();
}

void LuaLateUpdate() {
    FrameFunctions::Instance().lateUpdateFunction.Call();
}

} // namespace tarnwick::LuaUtils
