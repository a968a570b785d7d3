#pragma once

#include <optional>

#include "binding/runtime/lua_function.h"

namespace tarnwick::LuaUtils {

// Calls of script functions by module and name. A function that the scripts do not define is logged
// and skipped. A script's error is thrown to the caller.

/// Empty, with a line in the log, when there is no such function.
LuaFunction FindFunction(std::string_view name, std::string_view func);

/// Every result; nothing when the function is missing. Only this call waits for the scripts to be
/// open.
std::optional<Args> CallFunction(std::string_view name, std::string_view func,
                                 const Args& data = {});

void CallFunctionNoNeedReturnValue(std::string_view name, std::string_view func,
                                   const Args& data = {});

/// The first result; 0, false or empty when the function is missing.
template <class Result, class... Arguments>
Result InvokeFunction(std::string_view name, std::string_view func, Arguments&&... arguments) {
    return FindFunction(name, func).Invoke<Result>(std::forward<Arguments>(arguments)...);
}

/// Looks up the two frame functions, which then serve until the next start, even if their runtime
/// has been replaced meanwhile.
void Init();
void LuaUpdate();
void LuaLateUpdate();

} // namespace tarnwick::LuaUtils
