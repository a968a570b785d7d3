#pragma once

#include "binding/convert/invocation.h"

namespace tarnwick {

/// A script function. Its errors are thrown as `ScriptError`. Calling an empty one does nothing,
/// which is how a function that the scripts do not define is skipped.
class LuaFunction : public LuaReference {
public:
    LuaFunction() = default;
    explicit LuaFunction(LuaReference function) : LuaReference(std::move(function)) {}

    template <class... Arguments>
    void Call(Arguments&&... arguments) const {
        if (!*this) return;
        if constexpr ((OneOf<std::remove_cvref_t<Arguments>, int, float, double> && ...)) {
            CallWithNumbers({static_cast<double>(arguments)...});
        } else {
            WithValue([&](lua_State* lua) {
                (PushToLua(lua, std::forward<Arguments>(arguments)), ...);
                Stack::CallFirst(lua, 0);
            });
        }
    }

    /// The first result as a `Result`, or `Result{}` when it is nil.
    template <class Result, class... Arguments>
    Result Invoke(Arguments&&... arguments) const {
        Result result{};
        if (!*this) return result;
        WithValue([&](lua_State* lua) {
            (PushToLua(lua, std::forward<Arguments>(arguments)), ...);
            Stack::CallFirst(lua, 1);
            if (const Slot slot{lua, 1}; !Stack::IsNil(slot)) result = Convert<Result>::Read(slot);
        });
        return result;
    }

    /// Passes each element as an argument of its own, and gives every result.
    Args Apply(const Args& arguments) const;
};

template <>
struct Convert<LuaFunction> {
    static constexpr ScriptType type{ScriptType::Function};
    static LuaFunction Read(Slot slot) { return LuaFunction(Stack::ReadReference(slot, type)); }
    static void Push(lua_State* lua, const LuaFunction& function) { function.Push(lua); }
};

/// Callbacks cross in both directions. Nil is an empty one.
template <class Result, class... Parameters>
struct Convert<std::function<Result(Parameters...)>> {
    using Function = std::function<Result(Parameters...)>;

    static constexpr ScriptType type{ScriptType::Callback, nullptr, typesOf<Parameters...>,
                                     Results<Result>::types};

    static Function Read(Slot slot) {
        LuaFunction function(Stack::ReadReference(slot, type));
        if (!function) return nullptr;
        return [function = std::move(function)](Parameters... arguments) {
            if constexpr (std::is_void_v<Result>) {
                function.Call(std::forward<Parameters>(arguments)...);
            } else {
                return function.template Invoke<Result>(std::forward<Parameters>(arguments)...);
            }
        };
    }

    static void Push(lua_State* lua, const Function& function) {
        if (!function) return Stack::PushNil(lua);
        Stack::PushClosure(lua, [function](lua_State* caller) {
            return Invocation<Result, Parameters...>::Run(caller, function);
        });
    }
};

} // namespace tarnwick
