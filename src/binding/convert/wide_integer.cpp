/*
 * Carries 64-bit integers across the border without losing digits. Those within `maxExactInteger`
 * travel as plain Lua numbers, and larger ones as LuaJIT's 64-bit C data, handled by a small Lua
 * helper. Both forms are read into a `WideInteger`, which is 64 bits and a flag for unsigned, and
 * the public readers then check the range.
 */
#include "binding/convert/wide_integer.h"

#include <cstring>

#include "binding/convert/convert.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace {

/// What `lua_type` gives for LuaJIT's C data. Its headers have no name for it.
constexpr int cdataType = 10;

// The C interface can neither make C data nor tell its type.
constexpr std::string_view helperSource = R"(
local ffi = package.preload.ffi()
local signed, unsigned, istype = ffi.typeof("int64_t"), ffi.typeof("uint64_t"), ffi.istype
return {
    Make = function(isUnsigned) return isUnsigned and unsigned() or signed() end,
    IsUnsigned = function(value)
        if istype(unsigned, value) then return true end
        if istype(signed, value) then return false end
    end,
})";

void PushHelper(lua_State* lua, const char* name) {
    constexpr const char* key = "tarnwick.wideIntegers";
    lua_getfield(lua, LUA_REGISTRYINDEX, key);
    // The chunk runs once for each Lua state, and its table is then kept in the registry. That
    // first run needs `package.preload.ffi` to be in place.
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        PushChunk(lua, helperSource, "=binder");
        lua_call(lua, 0, 1);
        lua_pushvalue(lua, -1);
        lua_setfield(lua, LUA_REGISTRYINDEX, key);
    }
    lua_getfield(lua, -1, name);
    // Removes the helper table from below the function, so just one value is added to the stack.
    lua_remove(lua, -2);
}

void PushWideInteger(lua_State* lua, WideInteger wide) {
    PushHelper(lua, "Make");
    lua_pushboolean(lua, wide.isUnsigned);
    lua_call(lua, 1, 1);
    // The helper makes an integer of the right type, and its bytes are overwritten before any
    // script can see it.
    std::memcpy(const_cast<void*>(lua_topointer(lua, -1)), &wide.bits, sizeof wide.bits);
}

[[noreturn]] void RefuseRange(Slot slot) {
    throw BadValue(slot, fmt::format("{} is out of range", Stack::ReadNumber(slot)));
}

} // namespace

WideInteger ReadAnyInteger(Slot slot) {
    int isNumber = 0;
    if (const double number = lua_tonumberx(slot.lua, slot.index, &isNumber); isNumber) {
        // The tests come before the casts, because converting a `double` that does not fit is
        // undefined. A fraction is cut off, so 2.9 gives 2. 2^63 is the first number to be marked
        // unsigned, and 2^64, NaN and anything below -2^63 are refused.
        if (number >= -0x1p63 && number < 0x1p63) return {static_cast<std::int64_t>(number)};
        if (!(number > 0 && number < 0x1p64)) RefuseRange(slot);
        return {static_cast<std::int64_t>(static_cast<std::uint64_t>(number)), true};
    }
    const std::optional<WideInteger> wide = ReadWideInteger(slot);
    if (!wide) Stack::Refuse(slot, Convert<int>::type);
    return *wide;
}

std::optional<WideInteger> ReadWideInteger(Slot slot) {
    lua_State* lua = slot.lua;
    if (lua_type(lua, slot.index) != cdataType) return std::nullopt;
    PushHelper(lua, "IsUnsigned");
    lua_pushvalue(lua, slot.index);
    lua_call(lua, 1, 1);
    // The helper answers true for unsigned, false for signed and nil for other C data, so nil must
    // be told apart from false before the bytes are read.
    const bool isInteger = !lua_isnil(lua, -1);
    WideInteger wide{.isUnsigned = lua_toboolean(lua, -1) != 0};
    lua_pop(lua, 1);
    if (!isInteger) return std::nullopt;
    std::memcpy(&wide.bits, lua_topointer(lua, slot.index), sizeof wide.bits);
    return wide;
}

std::int64_t Stack::ReadInteger(Slot slot, std::int64_t min, std::int64_t max) {
    const WideInteger wide = ReadAnyInteger(slot);
    // `FitsSigned` is asked first, because the bits of an unsigned 2^63 would compare as a
    // negative number. For an 8-bit unsigned target the bounds are 0 and 255, so 300 is refused.
    if (!wide.FitsSigned() || wide.bits < min || wide.bits > max) RefuseRange(slot);
    return wide.bits;
}

std::uint64_t Stack::ReadUnsigned64(Slot slot) {
    const WideInteger wide = ReadAnyInteger(slot);
    // Negative bits mean a negative number only without the unsigned flag. With it they are the
    // upper half of the range, and the conversion on return restores the value.
    if (!wide.isUnsigned && wide.bits < 0) RefuseRange(slot);
    return wide.bits;
}

void Stack::PushInteger(lua_State* lua, std::int64_t number) {
    if (number < -maxExactInteger || number > maxExactInteger)
        return PushWideInteger(lua, {number});
    lua_pushnumber(lua, static_cast<double>(number));
}

void Stack::PushUnsigned64(lua_State* lua, std::uint64_t number) {
    if (number <= maxExactInteger) return lua_pushnumber(lua, static_cast<double>(number));
    // The largest unsigned number is stored as the bits of -1, and the flag lets `ReadUnsigned64`
    // get it back.
    PushWideInteger(lua, {static_cast<std::int64_t>(number), true});
}

} // namespace tarnwick
