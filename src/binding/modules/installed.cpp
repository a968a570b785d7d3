/*
 * Pairs the open functions of separately installed Lua libraries with their module names.
 */
#include "binding/modules/modules.h"

// Their packages ship no headers for these.
extern "C" {
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace tarnwick {

const NativeModule Modules::lpeg{"lpeg", luaopen_lpeg};
// By Lua's convention the dot in a module's name becomes an underscore in its function.
const NativeModule Modules::socketCore{"socket.core", luaopen_socket_core};
const NativeModule Modules::cjson{"cjson", luaopen_cjson};
const NativeModule Modules::cjsonSafe{"cjson.safe", luaopen_cjson_safe};

} // namespace tarnwick
