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

LuaFunction FindFunction(std::string_view name, std::string_view func) {
    fmt::memory_buffer fullName;
    fmt::format_to(fmt::appender(fullName), "{}.{}", name, func);
    return LuaManager::Instance().Lua().Function({fullName.data(), fullName.size()},
                                                 IfMissing::Log);
}

std::optional<Args> CallFunction(std::string_view name, std::string_view func, const Args& data) {
    if (!LuaManager::Instance().IsLuaSystemOpen()) return std::nullopt;
    const LuaFunction function = FindFunction(name, func);
    if (!function) return std::nullopt;
    return function.Apply(data);
}

void CallFunctionNoNeedReturnValue(std::string_view name, std::string_view func, const Args& data) {
    if (const LuaFunction function = FindFunction(name, func)) function.Apply(data);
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
