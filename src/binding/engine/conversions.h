#pragma once

#include "binding/convert/convert.h"
#include "engine/scene/layers.h"

namespace tarnwick {

/// A number with a bit for each layer, signed as LuaJIT's bit operations give it, or unsigned.
template <>
struct Convert<LayerMask> {
    static constexpr ScriptType type{ScriptType::Integer};

    static LayerMask Read(Slot slot) {
        return {static_cast<std::uint32_t>(Stack::ReadInteger(slot, INT32_MIN, UINT32_MAX))};
    }

    static void Push(lua_State* lua, LayerMask mask) {
        Stack::PushInteger(lua, static_cast<std::int32_t>(mask.bits));
    }
};

/// Scripts know one kind of colour.
template <>
struct Convert<Color32> {
    static constexpr const ScriptType& type = Convert<Color>::type;
    static Color32 Read(Slot slot) { return Convert<Color>::Read(slot).ToBytes(); }
    static void Push(lua_State* lua, Color32 c) {
        PushToLua(lua, Color::FromBytes(c.r, c.g, c.b, c.a));
    }
};

} // namespace tarnwick
