/*
 * Runs Lua chunks for tests on whatever runtime the fixture's `Lua()` returns, and turns results
 * and errors into values that a test can compare. Evaluation, error capture and the expectation
 * lists all go through `RunLua`, so a raised `ScriptError` reaches the test unless `ErrorOf` turns
 * it into text.
 */
#include "support/binding/script_fixture.h"

#include "binding/engine/bindings.h"
#include "binding/modules/modules.h"

namespace tarnwick {

Args ScriptChecks::RunLua(std::string_view chunk) {
    return Lua().Run(chunk, "test");
}

Value ScriptChecks::Eval(std::string_view expression) {
    // `1 + 1` runs as `return 1 + 1`, and further results of the expression are dropped.
    return ArgAt(RunLua(fmt::format("return {}", expression)), 0);
}

std::string ScriptChecks::ErrorOf(std::string_view chunk) {
    try {
        RunLua(chunk);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}

void ScriptChecks::SetGlobal(std::string_view name, const Value& value) {
    Lua().Globals().Set(name, value);
}

void ScriptChecks::ExpectTrue(std::initializer_list<const char*> expressions) {
    for (const char* expression : expressions) EXPECT_EQ(Eval(expression), true) << expression;
}

void ScriptChecks::ExpectErrors(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [chunk, text] : cases) {
        EXPECT_THAT(ErrorOf(chunk), testing::HasSubstr(text)) << chunk;
    }
}

ScriptFixture::ScriptFixture() {
    using namespace Modules;
    for (const NativeModule& module : {pb, structs, lpeg, socketCore, cjson, cjsonSafe}) {
        runtime->OpenModule(module);
    }
    runtime->Bind(BindEngine);
}

} // namespace tarnwick
