#pragma once

#include <functional>
#include <optional>
#include <string>

#include "binding/runtime/lua_table.h"
#include "binding/runtime/script_error.h"

namespace tarnwick {

class Binder;
class ScriptApi;

/// A Lua module written in native code.
struct NativeModule {
    const char* name;
    int (*open)(lua_State*);
};

/// A Lua interpreter with the standard libraries, whose `print` writes to the log. Script errors
/// are thrown as `ScriptError`.
///
/// References into the interpreter keep it running after this object has gone, and it closes with
/// the last of them. From then on it no longer owns the plain objects and native callbacks that it
/// was given, so those may hold references themselves. They must not own the `LuaRuntime`, though:
/// they keep its `Globals()` instead.
class LuaRuntime {
public:
    /// Gives the source of a module, from its name with slashes for dots.
    using ModuleReader = std::function<std::optional<std::string>(const std::string& path)>;

    LuaRuntime();
    LuaRuntime(const LuaRuntime&) = delete;
    LuaRuntime& operator=(const LuaRuntime&) = delete;
    ~LuaRuntime();

    /// Makes what `declare` binds visible to the scripts, beside what is bound already.
    void Bind(const std::function<void(Binder&)>& declare);

    /// Everything that has been bound.
    const ScriptApi& Api() const;

    /// Opens the module now and stores it among the loaded ones.
    void OpenModule(const NativeModule& module);

    /// Leaves the module to be opened by the first `require`.
    void PreloadModule(const NativeModule& module);

    /// `require` finds native modules and what the reader gives. It never searches the disk.
    void SetModuleReader(ModuleReader reader);

    Value Require(std::string_view name);

    /// Runs a chunk and gives its results. Errors and tracebacks call it `chunkName`.
    Args Run(std::string_view source, std::string_view chunkName = "chunk");

    const LuaTable& Globals() const { return globals; }

    /// A global function by its dotted name; empty when there is none.
    LuaFunction Function(std::string_view name, IfMissing ifMissing = IfMissing::Ignore) const {
        return globals.Function(name, ifMissing);
    }

    /// See `LuaTable::Call`.
    std::optional<Args> Call(std::string_view name, const Args& arguments,
                             IfMissing ifMissing = IfMissing::Ignore) const {
        return globals.Call(name, arguments, ifMissing);
    }

    LuaTable NewTable();

    /// Runs a full collection.
    void CollectGarbage();

private:
    struct Retire {
        void operator()(LuaState* state) const;
    };

    std::unique_ptr<LuaState, Retire> state;
    LuaTable globals;
};

} // namespace tarnwick
