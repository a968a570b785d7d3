#pragma once

#include <optional>

#include "base/error.h"
#include "binding/runtime/lua_function.h"

namespace tarnwick {

/// Bound under the name of a callback type. A script function serves as a callback as it is.
inline LuaFunction MakeCallBack(LuaFunction function) {
    return function;
}

/// For a sequence where nil must be refused, and not taken for an empty one.
template <class Sequence>
Sequence& Required(std::optional<Sequence>& argument) {
    if (!argument) throw Error("expected a table, got nil");
    return *argument;
}

} // namespace tarnwick
