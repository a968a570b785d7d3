#include <algorithm>
#include <array>

#include "binding/convert/wide_integer.h"
#include "binding/modules/modules.h"
#include "binding/modules/struct_format.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace {

using Item = StructFormat::Item;

/// Lua holds no integer wider than this: the bytes of a wider one beyond it only extend the sign.
constexpr std::size_t luaIntegerSize = sizeof(std::int64_t);

/// The bytes of a number, the least significant first, as many as the widest integer has.
using Bytes = std::array<std::uint8_t, StructFormat::maxIntegerSize>;

/// Where the byte of significance `index` lies inside the item.
std::size_t PlaceOfByte(const Item& item, std::size_t index) {
    return item.isBigEndian ? item.size - 1 - index : index;
}

Bytes BytesOf(std::uint64_t bits, std::uint8_t extension) {
    Bytes bytes;
    bytes.fill(extension);
    for (std::size_t at = 0; at < luaIntegerSize; ++at) {
        bytes[at] = static_cast<std::uint8_t>(bits >> (8 * at));
    }
    return bytes;
}

/// An integer narrower than Lua's may be given in the signed or the unsigned range of its size,
/// whichever it is packed as: LuaJIT's bit operations give signed results. A wider one takes any
/// integer, and a negative one is extended with bytes of ones, also when it is packed as unsigned.
Bytes ReadNumber(Slot slot, const Item& item) {
    if (item.kind == Item::Float) {
        return BytesOf(std::bit_cast<std::uint32_t>(Convert<float>::Read(slot)), 0);
    }
    if (item.kind == Item::Double) {
        return BytesOf(std::bit_cast<std::uint64_t>(Stack::ReadNumber(slot)), 0);
    }
    // Any number will do, and is cut to a whole one.
    if (!lua_isnumber(slot.lua, slot.index) && !ReadWideInteger(slot)) {
        Stack::Refuse(slot, Convert<double>::type);
    }
    WideInteger value;
    if (item.size < luaIntegerSize) {
        const std::int64_t range = std::int64_t{1} << (8 * item.size);
        value.bits = Stack::ReadInteger(slot, -range / 2, range - 1);
    } else {
        value = ReadAnyInteger(slot);
    }
    const bool isNegative = !value.isUnsigned && value.bits < 0;
    return BytesOf(value.bits, isNegative ? 0xff : 0);
}

void AppendNumber(std::string& bytes, Slot slot, const Item& item) {
    const Bytes number = ReadNumber(slot, item);
    for (std::size_t at = 0; at < item.size; ++at) {
        bytes += static_cast<char>(number[PlaceOfByte(item, at)]);
    }
}

void AppendText(std::string& bytes, Slot slot, const Item& item) {
    const std::string_view text = Stack::ReadString(slot);
    if (text.size() < item.size) throw BadValue(slot, "string too short");
    // Unpacking would end the string at the zero, and lose the rest of it.
    if (item.kind == Item::ZeroEnded && text.find('\0') != text.npos) {
        throw BadValue(slot, "the string holds a zero byte");
    }
    bytes += item.size ? text.substr(0, item.size) : text;
    if (item.kind == Item::ZeroEnded) bytes += '\0';
}

int Pack(lua_State* lua) {
    StructFormat format({lua, 1, 1});
    std::string bytes;
    for (int index = 1; const auto item = format.Next();) {
        bytes.append(item->kind == Item::Padding ? 1 : item->PaddingAt(bytes.size()), '\0');
        if (item->kind == Item::Padding) continue;
        ++index;
        const Slot slot{lua, index, index};
        item->IsText() ? AppendText(bytes, slot, *item) : AppendNumber(bytes, slot, *item);
    }
    Stack::PushString(lua, bytes);
    return 1;
}

void PushNumber(lua_State* lua, std::string_view data, const Item& item) {
    Bytes bytes{};
    for (std::size_t at = 0; at < item.size; ++at) {
        bytes[PlaceOfByte(item, at)] = static_cast<std::uint8_t>(data[at]);
    }
    std::uint64_t bits = 0;
    for (std::size_t at = std::min(item.size, luaIntegerSize); at-- > 0;) {
        bits = bits << 8 | bytes[at];
    }
    if (item.kind == Item::Float) {
        return lua_pushnumber(lua, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    if (item.kind == Item::Double) return lua_pushnumber(lua, std::bit_cast<double>(bits));

    const bool isSigned = item.kind == Item::Signed;
    if (item.size < luaIntegerSize && isSigned) {
        const std::size_t unused = 8 * (luaIntegerSize - item.size);
        bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(bits << unused) >> unused);
    }
    const std::uint8_t extension = isSigned && static_cast<std::int64_t>(bits) < 0 ? 0xff : 0;
    for (std::size_t at = luaIntegerSize; at < item.size; ++at) {
        if (bytes[at] != extension) {
            throw Error("{}-byte integer does not fit into Lua Integer", item.size);
        }
    }
    isSigned ? Stack::PushInteger(lua, static_cast<std::int64_t>(bits))
             : Stack::PushUnsigned64(lua, bits);
}

int Unpack(lua_State* lua) {
    constexpr int argumentCount = 3;
    StructFormat format({lua, 1, 1});
    const std::string_view data = Stack::ReadString({lua, 2, 2});
    lua_settop(lua, argumentCount);
    std::size_t offset = 0;
    if (!lua_isnil(lua, 3)) {
        const WideInteger position = ReadAnyInteger({lua, 3, 3});
        const bool isNegative = !position.isUnsigned && position.bits < 0;
        offset = static_cast<std::uint64_t>(position.bits) - 1;
        if (isNegative || offset > data.size()) throw BadValue({lua, 3, 3}, "offset out of range");
    }

    const auto take = [&](std::size_t size) {
        if (offset > data.size() || size > data.size() - offset) {
            throw BadValue({lua, 2, 2}, "data string too short");
        }
        return data.substr(std::exchange(offset, offset + size), size);
    };
    const auto popLength = [&] {
        const int top = lua_gettop(lua);
        if (top == argumentCount || !lua_isnumber(lua, top)) {
            throw Error("format 'c0' needs a previous size");
        }
        // A length written out in digits serves as well as a binary one.
        if (lua_type(lua, top) == LUA_TSTRING) {
            lua_pushnumber(lua, lua_tonumber(lua, top));
            lua_replace(lua, top);
        }
        const std::size_t length = Stack::ReadUnsigned64({lua, top});
        lua_pop(lua, 1);
        return length;
    };

    while (const auto item = format.Next()) {
        // Room for the value and for the position that ends the results.
        luaL_checkstack(lua, 2, "too many results");
        take(item->PaddingAt(offset));
        if (item->kind == Item::Padding) {
            take(1);
        } else if (item->kind == Item::Characters) {
            Stack::PushString(lua, take(item->size ? item->size : popLength()));
        } else if (item->kind == Item::ZeroEnded) {
            const std::size_t end = data.find('\0', offset);
            if (end == data.npos) throw Error("unfinished string in data");
            Stack::PushString(lua, take(end - offset));
            take(1);
        } else {
            PushNumber(lua, take(item->size), *item);
        }
    }
    Stack::PushUnsigned64(lua, offset + 1);
    return lua_gettop(lua) - argumentCount;
}

int Size(lua_State* lua) {
    StructFormat format({lua, 1, 1});
    std::size_t size = 0;
    while (const auto item = format.Next()) {
        if (item->size == 0) {
            const char* option = item->kind == Item::ZeroEnded ? "s" : "c0";
            throw BadValue({lua, 1, 1}, fmt::format("options '{}' has no fixed size", option));
        }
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
