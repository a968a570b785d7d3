#pragma once

#include "base/single.h"
#include "binding/runtime/lua_runtime.h"
#include "client/scripting/module_reader.h"

namespace tarnwick {

/// Owns the client's one Lua runtime, and starts the scripts in it.
class LuaManager : public Single<LuaManager> {
public:
    /// Runs the base scripts, the boot chunk "LuaMain" and the chunks that it names. An error is
    /// logged and leaves the scripts closed until the runtime is replaced.
    void Init();

    /// Replaces the runtime with one in which nothing has run. The old one closes when the last
    /// reference into it goes.
    static void RelaodInstance();

    /// True once a start has run to its end.
    bool IsLuaSystemOpen() const { return isLuaSystemOpen; }

    LuaRuntime& Lua();
    ModuleReader& Modules() { return modules; }

    void OpenLibs();
    void InitGameLua();

    /// Runs every protocol module now, in place of on first use, and unloads their bundle.
    void InitProtoLua();

    /// Runs the scripts from loose files under "Scripts" in the package folder.
    void InitLuaEditor();

    /// Lets go of the runtime. `Lua` then makes an empty one.
    void Dispose();

private:
    void OpenLuaSocket();
    void OpenCJson();
    void StartScripts();

    /// False when the bundle has no such text.
    bool RunAsset(Bundle& bundle, std::string_view name, std::string_view chunkName);
    std::vector<std::string> AskForChunkNames();

    ModuleReader modules;
    std::unique_ptr<LuaRuntime> lua;
    bool isPrepared = false; ///< The runtime has the native modules and classes.
    bool isLuaSystemOpen = false;
};

} // namespace tarnwick
