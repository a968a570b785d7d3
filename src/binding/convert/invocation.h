#pragma once

#include <tuple>
#include <utility>

#include "binding/convert/convert.h"

namespace tarnwick {

/// What a native result is to a script: one value, none, or one for each member of a pair or tuple.
template <class T>
struct Results {
    static constexpr const auto& types = typesOf<T>;

    template <class Result>
    static void Push(lua_State* lua, Result&& result) {
        PushToLua(lua, std::forward<Result>(result));
    }
};

template <>
struct Results<void> {
    static constexpr const auto& types = typesOf<>;
};

template <class... Members>
struct Results<std::tuple<Members...>> {
    static constexpr const auto& types = typesOf<Members...>;

    template <class Tuple>
    static void Push(lua_State* lua, const Tuple& tuple) {
        std::apply([lua](const auto&... members) { (PushToLua(lua, members), ...); }, tuple);
    }
};

template <class First, class Second>
struct Results<std::pair<First, Second>> : Results<std::tuple<First, Second>> {};

/// A call from Lua to a native function of this signature.
template <class Result, class... Parameters>
class Invocation {
public:
    static constexpr const auto& parameters = typesOf<Parameters...>;
    static constexpr const auto& results = Results<std::remove_cvref_t<Result>>::types;

    /// Reads the arguments off the stack, pushes the results and gives their number.
    template <class Function>
    static int Run(lua_State* lua, const Function& function) {
        Read(lua, function, std::make_integer_sequence<int, sizeof...(Parameters)>{});
        return static_cast<int>(results.size());
    }

private:
    template <class Parameter>
    using Argument = decltype(ConvertFor<Parameter>::Read(std::declval<Slot>()));

    // The call is made by a constructor because only braces evaluate from left to right, and the
    // first wrong argument is the one to report.
    template <class Function, int... indexes>
    static void Read(lua_State* lua, const Function& function,
                     std::integer_sequence<int, indexes...>) {
        Invocation{lua, function, ConvertFor<Parameters>::Read({lua, indexes + 1, indexes + 1})...};
    }

    template <class Function>
    Invocation([[maybe_unused]] lua_State* lua, const Function& function,
               Argument<Parameters>&&... arguments) {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, static_cast<Argument<Parameters>&&>(arguments)...);
        } else {
            Results<std::remove_cvref_t<Result>>::Push(
                lua, std::invoke(function, static_cast<Argument<Parameters>&&>(arguments)...));
        }
    }
};

} // namespace tarnwick
