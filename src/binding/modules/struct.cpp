#include "binding/convert/wide_integer.h"
#include "binding/modules/modules.h"
#include "binding/modules/struct_format.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace {

using Item = StructFormat::Item;

std::size_t ShiftOfByte(const Item& item, std::size_t index) {
    return 8 * (item.isBigEndian ? item.size - 1 - index : index);
}

/// An integer may be given in the signed or the unsigned range of its size, whichever it is packed
/// as: LuaJIT's bit operations give signed results.
std::uint64_t ReadBits(Slot slot, const Item& item) {
    if (item.kind == Item::Float) return std::bit_cast<std::uint32_t>(Convert<float>::Read(slot));
    if (item.kind == Item::Double) return std::bit_cast<std::uint64_t>(Stack::ReadNumber(slot));
    if (item.size == 8) return ReadAnyInteger(slot).bits;
    const std::int64_t range = std::int64_t{1} << (8 * item.size);
    return Stack::ReadInteger(slot, -range / 2, range - 1);
}

void AppendText(std::string& bytes, Slot slot, const Item& item) {
    const std::string_view text = Stack::ReadString(slot);
    if (text.size() < item.size) {
        throw BadValue(slot, fmt::format("the string is shorter than {} bytes", item.size));
    }
    if (item.kind == Item::ZeroEnded && text.find('\0') != text.npos) {
        throw BadValue(slot, "the string holds a zero byte");
    }
    bytes += item.size ? text.substr(0, item.size) : text;
    if (item.kind == Item::ZeroEnded) bytes += '\0';
}

int Pack(lua_State* lua) {
    StructFormat format(Stack::ReadString({lua, 1, 1}));
    std::string bytes;
    for (int index = 1; const auto item = format.Next();) {
        bytes.append(item->kind == Item::Padding ? 1 : item->PaddingAt(bytes.size()), '\0');
        if (item->kind == Item::Padding) continue;
        ++index;
        if (item->kind == Item::Characters || item->kind == Item::ZeroEnded) {
            AppendText(bytes, {lua, index, index}, *item);
            continue;
        }
        const std::uint64_t bits = ReadBits({lua, index, index}, *item);
        for (std::size_t at = 0; at < item->size; ++at) {
            bytes += static_cast<char>(bits >> ShiftOfByte(*item, at));
        }
    }
    Stack::PushString(lua, bytes);
    return 1;
}

void PushNumber(lua_State* lua, std::string_view bytes, const Item& item) {
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at < item.size; ++at) {
        bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[at])} << ShiftOfByte(item, at);
    }
    const std::size_t unused = 64 - 8 * item.size;
    switch (item.kind) {
        case Item::Float:
            return lua_pushnumber(lua, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        case Item::Double: return lua_pushnumber(lua, std::bit_cast<double>(bits));
        case Item::Unsigned: return Stack::PushUnsigned64(lua, bits);
        default: Stack::PushInteger(lua, static_cast<std::int64_t>(bits << unused) >> unused);
    }
}

int Unpack(lua_State* lua) {
    constexpr int argumentCount = 3;
    StructFormat format(Stack::ReadString({lua, 1, 1}));
    const std::string_view data = Stack::ReadString({lua, 2, 2});
    lua_settop(lua, argumentCount);
    std::size_t offset = 0;
    if (!lua_isnil(lua, 3)) offset = Stack::ReadInteger({lua, 3, 3}, 1, data.size() + 1) - 1;

    const auto take = [&](std::size_t size) {
        if (size > data.size() - offset) throw Error("the data ends after {} bytes", data.size());
        return data.substr(std::exchange(offset, offset + size), size);
    };
    const auto popLength = [&] {
        const int top = lua_gettop(lua);
        if (top == argumentCount || lua_type(lua, top) != LUA_TNUMBER) {
            throw Error("'c0' needs a length before it");
        }
        const std::size_t length = Stack::ReadUnsigned64({lua, top});
        lua_pop(lua, 1);
        return length;
    };

    while (const auto item = format.Next()) {
        luaL_checkstack(lua, 1, "too many results");
        take(item->PaddingAt(offset));
        if (item->kind == Item::Padding) {
            take(1);
        } else if (item->kind == Item::Characters) {
            Stack::PushString(lua, take(item->size ? item->size : popLength()));
        } else if (item->kind == Item::ZeroEnded) {
            Stack::PushString(lua, take(data.substr(offset).find('\0')));
            take(1);
        } else {
            PushNumber(lua, take(item->size), *item);
        }
    }
    Stack::PushUnsigned64(lua, offset + 1);
    return lua_gettop(lua) - argumentCount;
}

int Size(lua_State* lua) {
    StructFormat format(Stack::ReadString({lua, 1, 1}));
    std::size_t size = 0;
    while (const auto item = format.Next()) {
        if (item->size == 0) throw Error("'s' and 'c0' have no fixed size");
        size += item->PaddingAt(size) + item->size;
    }
    Stack::PushUnsigned64(lua, size);
    return 1;
}

int Open(lua_State* lua) {
    static constexpr luaL_Reg functions[] = {{"pack", Raising<Pack>},
                                             {"unpack", Raising<Unpack>},
                                             {"size", Raising<Size>},
                                             {nullptr, nullptr}};
    luaL_register(lua, "struct", functions);
    return 1;
}

} // namespace

const NativeModule Modules::structs{"struct", Open};

} // namespace tarnwick
