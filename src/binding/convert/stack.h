#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/error.h"
#include "binding/convert/script_type.h"
#include "binding/runtime/value.h"

namespace tarnwick {

/// A value on a Lua stack.
struct Slot {
    lua_State* lua;
    int index;        ///< From the bottom.
    int position = 0; ///< Of the argument that it is, or is an element of.
};

/// A script's value that is not what native code asked for.
class BadValue : public Error {
public:
    BadValue(Slot slot, const std::string& message) : Error(message), position(slot.position) {}

    int position;
};

/// All that the conversion templates need of Lua, so that they stay thin and need no Lua header.
/// Only for use inside a protected call. Reading throws `BadValue`.
namespace Stack {

[[noreturn]] void Refuse(Slot slot, const ScriptType& expected);

/// The type of the value, for an error text.
std::string Describe(Slot slot);

/// Whether the value looks like a `type`. Numbers and strings do not stand for each other here.
bool Matches(Slot slot, const ScriptType& type);

/// A missing argument is nil too.
bool IsNil(Slot slot);
void PushNil(lua_State* lua);
void Pop(lua_State* lua);

bool ReadBool(Slot slot);
double ReadNumber(Slot slot);
std::int64_t ReadInteger(Slot slot, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned64(Slot slot);
int ReadEnum(Slot slot, const ScriptType& type);

/// Good while the value is on the stack.
std::string_view ReadString(Slot slot);

/// A table or function, as `type` says. Nil gives an empty reference.
LuaReference ReadReference(Slot slot, const ScriptType& type);

void PushBool(lua_State* lua, bool flag);
void PushNumber(lua_State* lua, double number);
void PushInteger(lua_State* lua, std::int64_t number);
void PushUnsigned64(lua_State* lua, std::uint64_t number);
void PushString(lua_State* lua, std::string_view text);

Value ReadValue(Slot slot);
void PushValue(lua_State* lua, const Value& value);
Args ReadAll(lua_State* lua);
void PushAll(lua_State* lua, const Args& values);

/// The part of a living object that is the class `type`.
void* ReadInstance(Slot slot, const ScriptType& type);

/// The same, but null for nil and for a destroyed object.
void* ReadInstanceOrNull(Slot slot, const ScriptType& type);

/// A share in a plain object of the class `type`, pointing at that part. Null for nil.
std::shared_ptr<void> ReadShared(Slot slot, const ScriptType& type);

/// Nil for null and for a destroyed object.
void PushObject(lua_State* lua, Object* object);
void PushNative(lua_State* lua, const NativeObject& object);

/// Pushes a copy if `type` is bound as a value type, and says whether it is.
bool TryPushValueType(lua_State* lua, const std::type_info& type, const void* value);

void PushClosure(lua_State* lua, std::function<int(lua_State*)> body);

/// Counts up to the last element, past nil holes, or to the field `n`. Nil has no elements.
int SequenceLength(Slot slot, const ScriptType& type);
Slot PushElement(Slot sequence, int number);

/// Visits each key of a table with its value. Nil has none.
void ForEachPair(Slot slot, const ScriptType& type, const std::function<void(Slot, Slot)>& visit);

void PushTable(lua_State* lua, std::size_t elementCount);

/// Pops into the table below. A nil leaves `count` in the field `n`, which `#` would get wrong.
void SetElement(lua_State* lua, int number, std::size_t count);

/// Pops a value and a key into the table below.
void SetPair(lua_State* lua);

/// Calls the function at the bottom of the stack with all that lies above it.
void CallFirst(lua_State* lua, int resultCount);

} // namespace Stack

} // namespace tarnwick
