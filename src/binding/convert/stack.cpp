/*
 * Does the stack work behind the conversion templates: it tests values, reads them, pushes them
 * and walks tables. A reader that cannot use a value ends in `Refuse` or another `BadValue`, which
 * carries the argument's position from the slot. Values without a static type go through
 * `ReadValue` and `PushValue`, and callbacks use these for whole argument lists. Slots count from
 * the bottom of the stack, so they stay right while a walk or a helper pushes more on top.
 */
#include "binding/convert/stack.h"

#include "binding/convert/convert.h"
#include "binding/convert/wide_integer.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick::Stack {

namespace {

/// A sequence may have this many nil holes. With more it is a map with numbers for keys.
constexpr int maxHoles = 1024;

// The closure holds a share in the callback, which keeps it alive for as long as the closure
// itself. The number returned tells Lua how many values on top are results.
void PushCallback(lua_State* lua, const std::shared_ptr<Value::Callback>& callback) {
    PushClosure(lua, [callback](lua_State* caller) {
        const Args results = (*callback)(ReadAll(caller));
        PushAll(caller, results);
        return static_cast<int>(results.size());
    });
}

// Reached when Lua itself sees no number. A large 64-bit integer may be rounded here, as a
// `double` cannot hold them all.
[[gnu::cold]] double ReadWideAsNumber(Slot slot) {
    const std::optional<WideInteger> wide = ReadWideInteger(slot);
    if (!wide) Refuse(slot, Convert<double>::type);
    return wide->ToDouble();
}

Value NumberValue(double number) {
    // Lua's 3.0 becomes the integer 3, while 2.5 stays a `double`. NaN and infinity fail the first
    // test and stay as they are, and negative zero becomes a plain 0.
    const bool isWhole = std::abs(number) <= maxExactInteger && number == std::trunc(number);
    return isWhole ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

} // namespace

void Refuse(Slot slot, const ScriptType& expected) {
    const std::string name = LuaState::Of(slot.lua).api.NameOf(expected);
    throw BadValue(slot, fmt::format("{} expected, got {}", name, Describe(slot)));
}

std::string Describe(Slot slot) {
    if (const Box* box = Box::At(slot)) {
        return (box->Address() ? "" : "a destroyed ") + box->type->name;
    }
    return luaL_typename(slot.lua, slot.index);
}

// Only the kind of value is looked at, so 2.5 passes as an integer. Nil passes for tables and
// functions, whose readers treat it as empty. A destroyed object still matches its class, because
// `IsA` asks the type and not the address.
bool Matches(Slot slot, const ScriptType& type) {
    const int actual = lua_type(slot.lua, slot.index);
    // A missing argument has type -1 and nil has 0, so one comparison covers both.
    const bool isNil = actual <= LUA_TNIL;
    switch (type.kind) {
        case ScriptType::Any: return true;
        case ScriptType::Boolean: return actual == LUA_TBOOLEAN;
        case ScriptType::Integer:
        case ScriptType::Number:
        case ScriptType::Enum: return actual == LUA_TNUMBER || ReadWideInteger(slot);
        case ScriptType::String: return actual == LUA_TSTRING;
        case ScriptType::Table:
        case ScriptType::Sequence:
        case ScriptType::Map: return isNil || actual == LUA_TTABLE;
        case ScriptType::Function:
        case ScriptType::Callback: return isNil || actual == LUA_TFUNCTION;
        case ScriptType::Optional: return isNil || Matches(slot, *type.parts[0]);
        case ScriptType::Class: break;
    }
    const Box* box = Box::At(slot);
    return box && box->type->IsA(*type.native);
}

bool IsNil(Slot slot) {
    return lua_isnoneornil(slot.lua, slot.index);
}

void PushNil(lua_State* lua) {
    lua_pushnil(lua);
}

void Pop(lua_State* lua) {
    lua_pop(lua, 1);
}

bool ReadBool(Slot slot) {
    if (!lua_isboolean(slot.lua, slot.index)) Refuse(slot, Convert<bool>::type);
    return lua_toboolean(slot.lua, slot.index);
}

double ReadNumber(Slot slot) {
    int isNumber = 0;
    // Text that spells a number is accepted too, so "12" reads as 12. The flag is needed because a
    // failure also gives 0.
    const double number = lua_tonumberx(slot.lua, slot.index, &isNumber);
    return isNumber ? number : ReadWideAsNumber(slot);
}

int ReadEnum(Slot slot, const ScriptType& type) {
    // This keeps out text such as "2", which the integer reader below would convert. An enum that
    // is not bound takes any number that fits an `int`.
    if (!Matches(slot, type)) Refuse(slot, type);
    const int number = Convert<int>::Read(slot);
    const ScriptClass* bound = LuaState::Of(slot.lua).api.Find(*type.native);
    if (bound && !bound->HasConstant(number)) {
        throw BadValue(slot, fmt::format("{} is no {}", number, bound->name));
    }
    return number;
}

std::string_view ReadString(Slot slot) {
    std::size_t size = 0;
    // A number in the slot is turned into text in place, so it is accepted as well. The size is
    // kept because the text may contain zero bytes.
    const char* text = lua_tolstring(slot.lua, slot.index, &size);
    if (!text) Refuse(slot, Convert<std::string>::type);
    return {text, size};
}

LuaReference ReadReference(Slot slot, const ScriptType& type) {
    if (!Matches(slot, type)) Refuse(slot, type);
    return {slot.lua, slot.index};
}

void PushBool(lua_State* lua, bool flag) {
    lua_pushboolean(lua, flag);
}

void PushNumber(lua_State* lua, double number) {
    lua_pushnumber(lua, number);
}

void PushString(lua_State* lua, std::string_view text) {
    // An empty view may hold a null pointer, so a real one is passed instead.
    lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

Value ReadValue(Slot slot) {
    switch (lua_type(slot.lua, slot.index)) {
        case LUA_TBOOLEAN: return ReadBool(slot);
        case LUA_TNUMBER: return NumberValue(ReadNumber(slot));
        case LUA_TSTRING: return ReadString(slot);
    }
    if (const Box* box = Box::At(slot)) return box->ToValue();
    // An unsigned integer too large for the signed type is kept as a reference to the Lua value,
    // so it does not turn negative.
    if (const auto wide = ReadWideInteger(slot); wide && wide->FitsSigned()) return wide->bits;
    return LuaReference(slot.lua, slot.index);
}

void PushValue(lua_State* lua, const Value& value) {
    std::visit(
        [lua]<class T>(const T& held) {
            // Native objects and callbacks need branches of their own. The general conversions
            // would box the wrapper or the shared pointer, and a script could not call the latter
            // as a function.
            if constexpr (std::same_as<T, std::monostate>) {
                PushNil(lua);
            } else if constexpr (std::same_as<T, NativeObject>) {
                PushNative(lua, held);
            } else if constexpr (std::same_as<T, LuaReference>) {
                held.Push(lua);
            } else if constexpr (std::same_as<T, std::shared_ptr<Value::Callback>>) {
                PushCallback(lua, held);
            } else {
                PushToLua(lua, held);
            }
        },
        value.Stored());
}

Args ReadAll(lua_State* lua) {
    Args values;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
        values.push_back(ReadValue({lua, index, index}));
    }
    return values;
}

void PushAll(lua_State* lua, const Args& values) {
    // Lua promises a C function only a few free slots, so room must be made before a long list.
    luaL_checkstack(lua, static_cast<int>(values.size()), "too many values");
    for (const Value& value : values) PushValue(lua, value);
}

int SequenceLength(Slot slot, const ScriptType& type) {
    if (!Matches(slot, type)) Refuse(slot, type);
    if (IsNil(slot)) return 0;
    lua_State* lua = slot.lua;
    double length = 0;
    int present = 0;
    // The walk finds the highest number among the keys, because `#` may stop at any hole.
    // `ReadString` is called only on text keys, since converting a number key in place would break
    // `lua_next`.
    for (lua_pushnil(lua); lua_next(lua, slot.index); lua_pop(lua, 1)) {
        if (lua_type(lua, -2) == LUA_TNUMBER) {
            length = std::max(length, lua_tonumber(lua, -2));
            ++present;
        } else if (lua_type(lua, -2) == LUA_TSTRING && ReadString({lua, -2}) == "n") {
            length = std::max(length, lua_tonumber(lua, -1));
        }
    }
    // A table with the single key 2000 has length 2000 and one element present, and 2000 exceeds 1
    // + 1024, so it is refused. The test comes before the cast and so also stops keys too large
    // for an `int`.
    if (length > present + maxHoles) throw BadValue(slot, "the table is too sparse for a sequence");
    return static_cast<int>(length);
}

Slot PushElement(Slot sequence, int number) {
    lua_rawgeti(sequence.lua, sequence.index, number);
    // The element keeps the argument's position for errors. The caller has to pop it.
    return {sequence.lua, lua_gettop(sequence.lua), sequence.position};
}

void ForEachPair(Slot slot, const ScriptType& type, const std::function<void(Slot, Slot)>& visit) {
    if (!Matches(slot, type)) Refuse(slot, type);
    if (IsNil(slot)) return;
    lua_State* lua = slot.lua;
    // Each round pops the copied key and the value, and leaves the original key for `lua_next`.
    // The visitor must therefore leave the stack as high as it found it.
    for (lua_pushnil(lua); lua_next(lua, slot.index); lua_pop(lua, 2)) {
        // Reading a number as a string changes it in place, which would derail the walk.
        lua_pushvalue(lua, -2);
        const int top = lua_gettop(lua);
        visit({lua, top, slot.position}, {lua, top - 1, slot.position});
    }
}

void PushTable(lua_State* lua, std::size_t elementCount) {
    lua_createtable(lua, static_cast<int>(elementCount), 0);
}

void SetElement(lua_State* lua, int number, std::size_t count) {
    // For the list 5, nil the second call finds nil and sets `n` to 2, so `SequenceLength` later
    // gives 2 and not 1. The pushed count moves the table from -2 to -3 for that one step.
    if (lua_isnil(lua, -1)) {
        lua_pushnumber(lua, static_cast<double>(count));
        lua_setfield(lua, -3, "n");
    }
    lua_rawseti(lua, -2, number);
}

void SetPair(lua_State* lua) {
    lua_rawset(lua, -3);
}

void CallFirst(lua_State* lua, int resultCount) {
    // The function is counted by `lua_gettop` but is no argument: with four values on the stack,
    // three are passed.
    lua_call(lua, lua_gettop(lua) - 1, resultCount);
}

} // namespace tarnwick::Stack
