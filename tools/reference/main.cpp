// Prints the script reference, docs/script-api.md.

#include <fmt/format.h>

#include "binding/binder/script_api.h"
#include "binding/runtime/lua_runtime.h"
#include "client/scripting/facade/bindings.h"

int main() {
    tarnwick::LuaRuntime runtime;
    // The reference is drawn from the runtime's own bindings, so Bind has to run before Api() is
    // read.
    runtime.Bind(tarnwick::BindEverything);
    fmt::print("{}", runtime.Api().ToMarkdown());
}
