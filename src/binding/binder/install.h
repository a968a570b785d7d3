#pragma once

struct lua_State;

namespace tarnwick {

/// Builds the global tables and the metatables of all that the runtime has bound. Those that exist
/// are brought up to date. Only for use inside a protected call.
void InstallApi(lua_State* lua);

} // namespace tarnwick
