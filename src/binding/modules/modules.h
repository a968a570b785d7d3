#pragma once

#include "binding/runtime/lua_runtime.h"

/// The native modules that a runtime can open. docs/scripting.md describes "pb" and "struct".
namespace tarnwick::Modules {

extern const NativeModule pb;
extern const NativeModule structs; ///< "struct"
extern const NativeModule lpeg;
extern const NativeModule socketCore;
extern const NativeModule cjson;
extern const NativeModule cjsonSafe;

/// The bundle of the scripts that come before the game's own, and the module that sets them up.
inline constexpr const char* baseBundle = "BaseLua";
inline constexpr const char* baseScript = "Base";

} // namespace tarnwick::Modules
