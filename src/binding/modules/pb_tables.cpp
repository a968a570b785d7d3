/*
 * Converts between Lua tables and protobuf messages through reflection, so it handles types that
 * are known only at run time. Reading goes through the table's pairs, finds the field that each
 * key names and converts the value by the field's type, descending into nested messages. The
 * fields entered on the way form a path, which the entry point puts into the text of an error.
 * Pushing goes through the descriptor's fields instead and leaves one new table on the Lua stack.
 */
#include "binding/modules/pb_tables.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <lua.hpp>

#include "base/unicode.h"
#include "binding/runtime/lua_table.h"

namespace tarnwick {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

namespace {

/// The parser's own limit. It also ends the walk of a table that holds itself.
constexpr int maxDepth = 100;

bool IsProto3(const Field& field) {
    return field.file()->syntax() == google::protobuf::FileDescriptor::SYNTAX_PROTO3;
}

/// The receiver would refuse the whole message.
void CheckText(std::string_view text, const Field& field) {
    // Malformed text does not survive the trip to UTF-16 and back unchanged. Fields of type bytes
    // and proto2 strings may hold anything.
    if (field.type() == Field::TYPE_STRING && IsProto3(field) && ToUtf8(ToUtf16(text)) != text) {
        throw Error("the text is not UTF-8");
    }
}

/// Writes a table into a message, keeping the path to the field at hand for an error.
class MessageReader {
public:
    void Read(Slot table, Message& message) {
        if (!lua_istable(table.lua, table.index)) Stack::Refuse(table, Convert<LuaTable>::type);
        // The path has one field for each level entered and is empty for the outermost table, so a
        // message under 100 fields is still read and one under 101 is refused.
        if (std::ssize(path) > maxDepth) {
            // Keeps the error short: it names only the first field, not the whole chain of them.
            path.resize(1);
            throw Error("it is nested more than {} deep", maxDepth);
        }
        Stack::ForEachPair(table, Convert<LuaTable>::type, [&](Slot key, Slot value) {
            const std::string name(Stack::ReadString(key));
            const Field* field = message.GetDescriptor()->FindFieldByName(name);
            // Thrown before the field joins the path, so the error names the message that lacks
            // it.
            if (!field) throw Error("there is no field '{}'", name);
            path.push_back(field);
            ReadField(value, message, *field);
            // Skipped when ReadField throws, which leaves the path pointing at the field at fault
            // for ReadMessage.
            path.pop_back();
        });
    }

    std::vector<const Field*> path;

private:
    void ReadField(Slot slot, Message& message, const Field& field) {
        const Reflection& reflection = *message.GetReflection();
        // Has to come before the test for repeated fields, because a map is one too: its elements
        // are messages with a key and a value. The table {a = 1} adds one entry, with "a" and 1.
        if (field.is_map()) {
            Stack::ForEachPair(slot, Convert<LuaTable>::type, [&](Slot key, Slot value) {
                Message& entry = *reflection.AddMessage(&message, &field);
                Store(key, entry, *field.message_type()->map_key());
                Store(value, entry, *field.message_type()->map_value());
            });
        } else if (field.is_repeated()) {
            const int count = Stack::SequenceLength(slot, Convert<LuaTable>::type);
            for (int number = 1; number <= count; ++number) {
                Store(Stack::PushElement(slot, number), message, field);
                // Without this the Lua stack would grow by one slot for each element.
                Stack::Pop(slot.lua);
            }
        } else {
            // The "real" variant passes over the one-member oneof that protobuf makes up for a
            // proto3 optional field.
            const auto* choice = field.real_containing_oneof();
            // Setting a member of a oneof clears the others, and Lua's order of pairs is
            // unspecified, so without this check it would be left to chance which one survives.
            if (choice && reflection.HasOneof(message, choice)) {
                throw Error("only one field of '{}' may be set", choice->name());
            }
            Store(slot, message, field);
        }
    }

    /// Sets a single field, or adds to a repeated one.
    void Store(Slot slot, Message& message, const Field& field) {
        using R = Reflection;
        const Reflection& reflection = *message.GetReflection();
        using Setter = void (R::*)(Message*, const Field*, int) const;
        // T is deduced from the setter alone, since decltype keeps the second parameter out of
        // deduction. SetInt32 makes it a 32-bit integer, which in turn picks the conversion that
        // reads the slot.
        const auto store = [&]<class T>(void (R::*set)(Message*, const Field*, T) const,
                                        decltype(set) add) {
            (reflection.*(field.is_repeated() ? add : set))(&message, &field,
                                                            Convert<T>::Read(slot));
        };
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32);
            case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64);
            case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32);
            case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64);
            case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat);
            case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble);
            case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool);
            case Field::CPPTYPE_STRING:
                CheckText(Stack::ReadString(slot), field);
                return store(&R::SetString, &R::AddString);
            case Field::CPPTYPE_ENUM: {
                // These take plain numbers, so they can store one that has no member in the enum.
                const Setter setter = field.is_repeated() ? &R::AddEnumValue : &R::SetEnumValue;
                return (reflection.*setter)(&message, &field, ReadEnum(slot, field));
            }
            case Field::CPPTYPE_MESSAGE:
                // Asking for the mutable message marks the field as present, so an empty table
                // still sends an empty message.
                return Read(slot, field.is_repeated()
                                      ? *reflection.AddMessage(&message, &field)
                                      : *reflection.MutableMessage(&message, &field));
        }
    }

    /// A member's number or name. A proto3 field carries other numbers too.
    static int ReadEnum(Slot slot, const Field& field) {
        const auto& type = *field.enum_type();
        // Compares the exact type because lua_isstring also accepts numbers. The string "1" is
        // therefore looked up as a name, while the number 1 is taken as a value.
        if (lua_type(slot.lua, slot.index) == LUA_TSTRING) {
            const std::string name(Stack::ReadString(slot));
            if (const auto* member = type.FindValueByName(name)) return member->number();
            throw Error("{} is no {}", name, type.name());
        }
        const int number = Convert<int>::Read(slot);
        if (IsProto3(field) || type.FindValueByNumber(number)) return number;
        throw Error("{} is no {}", number, type.name());
    }
};

/// A single field, or the element `index` of a repeated one.
void PushOne(lua_State* lua, const Message& message, const Field& field, int index = 0) {
    using R = Reflection;
    const Reflection& reflection = *message.GetReflection();
    // The getter's return type selects the overload of PushToLua.
    const auto push = [&](auto get, auto getElement) {
        PushToLua(lua, field.is_repeated() ? (reflection.*getElement)(message, &field, index)
                                           : (reflection.*get)(message, &field));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return push(&R::GetInt32, &R::GetRepeatedInt32);
        case Field::CPPTYPE_INT64: return push(&R::GetInt64, &R::GetRepeatedInt64);
        case Field::CPPTYPE_UINT32: return push(&R::GetUInt32, &R::GetRepeatedUInt32);
        case Field::CPPTYPE_UINT64: return push(&R::GetUInt64, &R::GetRepeatedUInt64);
        case Field::CPPTYPE_FLOAT: return push(&R::GetFloat, &R::GetRepeatedFloat);
        case Field::CPPTYPE_DOUBLE: return push(&R::GetDouble, &R::GetRepeatedDouble);
        case Field::CPPTYPE_BOOL: return push(&R::GetBool, &R::GetRepeatedBool);
        case Field::CPPTYPE_STRING: return push(&R::GetString, &R::GetRepeatedString);
        // Enums come out as numbers, also when the script had given a name.
        case Field::CPPTYPE_ENUM: return push(&R::GetEnumValue, &R::GetRepeatedEnumValue);
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(lua, field.is_repeated()
                                        ? reflection.GetRepeatedMessage(message, &field, index)
                                        : reflection.GetMessage(message, &field));
    }
}

void PushRepeated(lua_State* lua, const Message& message, const Field& field) {
    const Reflection& reflection = *message.GetReflection();
    const int count = reflection.FieldSize(message, &field);
    // Sizes the array part for a list; a map's keys may be of other kinds, so no such room is
    // reserved. An empty field still gives an empty table, not nil.
    lua_createtable(lua, field.is_map() ? 0 : count, 0);
    for (int index = 0; index < count; ++index) {
        if (field.is_map()) {
            const Message& entry = reflection.GetRepeatedMessage(message, &field, index);
            PushOne(lua, entry, *field.message_type()->map_key());
            PushOne(lua, entry, *field.message_type()->map_value());
            // Pops the key and the value, with the table below them. Should a key occur twice, the
            // later entry wins.
            lua_rawset(lua, -3);
        } else {
            PushOne(lua, message, field, index);
            // Protobuf counts elements from 0 and Lua from 1.
            lua_rawseti(lua, -2, index + 1);
        }
    }
}

bool IsAbsent(const Message& message, const Field& field) {
    // Fields without presence, such as lists and plain proto3 numbers, are always pushed, with an
    // empty table or zero when nothing was sent.
    if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) return false;
    // An unset field with a declared default is pushed with that default: 5 for [default = 5], but
    // nil where none is declared. Members of a oneof are left out even so, or it would look as if
    // several were set.
    return !field.has_default_value() || field.containing_oneof();
}

} // namespace

void ReadMessage(Slot table, Message& message) {
    // Declared outside the try block so that its path outlives the exception.
    MessageReader reader;
    try {
        reader.Read(table, message);
    } catch (const Error& error) {
        std::string place = message.GetDescriptor()->full_name();
        // A fault in the field "name" below "user" of a message game.Login reads
        // "game.Login.user.name: the text is not UTF-8".
        for (const Field* field : reader.path) place += "." + field->name();
        throw Error("{}: {}", place, error.what());
    }
}

void PushMessage(lua_State* lua, const Message& message) {
    const auto& type = *message.GetDescriptor();
    lua_createtable(lua, 0, type.field_count());
    for (int index = 0; index < type.field_count(); ++index) {
        const Field& field = *type.field(index);
        if (IsAbsent(message, field)) continue;
        // The key goes first and the value on top of it, as lua_rawset expects; it pops both, so
        // only the table remains after each field.
        Stack::PushString(lua, field.name());
        field.is_repeated() ? PushRepeated(lua, message, field) : PushOne(lua, message, field);
        lua_rawset(lua, -3);
    }
}

} // namespace tarnwick
