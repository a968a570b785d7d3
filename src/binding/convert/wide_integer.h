#pragma once

#include <cstdint>
#include <optional>

#include "binding/convert/stack.h"

namespace tarnwick {

/// Up to here every integer is a Lua number of its own. Larger ones cross as LuaJIT's 64-bit
/// integers.
inline constexpr std::int64_t maxExactInteger = (std::int64_t{1} << 53) - 1;

/// An `int64_t` or `uint64_t` of LuaJIT, such as `1LL`.
struct WideInteger {
    std::int64_t bits = 0;
    bool isUnsigned = false;

    bool FitsSigned() const { return !isUnsigned || bits >= 0; }
    double ToDouble() const {
        return isUnsigned ? static_cast<double>(static_cast<std::uint64_t>(bits))
                          : static_cast<double>(bits);
    }
};

/// Nothing for any other value, plain numbers included.
std::optional<WideInteger> ReadWideInteger(Slot slot);

/// Also takes a plain number, without its fraction. Throws `BadValue` for anything else.
WideInteger ReadAnyInteger(Slot slot);

} // namespace tarnwick
