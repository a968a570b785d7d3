#pragma once

#include <memory>

#include "binding/runtime/lua_runtime.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {

/// Script helpers for a fixture that has a runtime.
class ScriptChecks {
protected:
    virtual ~ScriptChecks() = default;
    virtual LuaRuntime& Lua() = 0;

    Args RunLua(std::string_view chunk);
    Value Eval(std::string_view expression);

    /// The message of the error that `chunk` raises; "no error" if it raises none.
    std::string ErrorOf(std::string_view chunk);

    void SetGlobal(std::string_view name, const Value& value);

    /// Each expression must give true.
    void ExpectTrue(std::initializer_list<const char*> expressions);

    /// Each chunk must raise an error that contains the text beside it.
    void ExpectErrors(std::initializer_list<std::pair<const char*, const char*>> cases);
};

/// A running engine, and a runtime with its bindings and the native modules.
class ScriptFixture : public EngineFixture, public ScriptChecks {
protected:
    ScriptFixture();

    LuaRuntime& Lua() override { return *runtime; }

    std::unique_ptr<LuaRuntime> runtime = std::make_unique<LuaRuntime>();
};

} // namespace tarnwick
