/*
 * Lets a script load a serialized protobuf descriptor and get a table of its enums and messages,
 * each message with functions to encode and decode it. The types live in a schema owned by a
 * userdata, which is an upvalue of "load" and is handed on to each function that it creates.
 * Encoding fills a fresh message from a table and serializes it; decoding does the reverse. The
 * userdata's finalizer frees the schema.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "binding/modules/modules.h"
#include "binding/modules/pb_tables.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace protobuf = google::protobuf;

namespace {

/// The message types of one runtime, so that a reload may bring changed ones.
struct Schema {
    // Must stay ahead of the factory: members are destroyed in reverse order, and the factory's
    // prototypes refer to descriptors in the pool.
    protobuf::DescriptorPool pool;
    protobuf::DynamicMessageFactory factory;
};

/// Every function of the module has it as its first upvalue.
using SchemaBox = std::unique_ptr<Schema>;

struct FirstFault final : protobuf::DescriptorPool::ErrorCollector {
    void AddError(const std::string&, const std::string& element, const protobuf::Message*,
                  ErrorLocation, const std::string& message) override {
        // Later faults are often consequences of the first, so they are dropped.
        if (text.empty()) text = element.empty() ? message : element + ": " + message;
    }

    std::string text;
};

Schema& SchemaOf(lua_State* lua) {
    // FreeSchema empties the box but leaves it readable, so a function that another finalizer
    // calls while the state closes ends in an error here and not in freed memory.
    const auto& schema = *static_cast<SchemaBox*>(lua_touserdata(lua, lua_upvalueindex(1)));
    if (!schema) throw Error("the script runtime is closing");
    return *schema;
}

/// Of the type that is the function's second upvalue.
std::unique_ptr<protobuf::Message> NewMessage(lua_State* lua) {
    const auto* type = static_cast<protobuf::Descriptor*>(lua_touserdata(lua, lua_upvalueindex(2)));
    return std::unique_ptr<protobuf::Message>(SchemaOf(lua).factory.GetPrototype(type)->New());
}

// The callers use protobuf's Partial functions, which skip its own check, so a missing field is
// reported here by name.
void CheckRequiredFields(const protobuf::Message& message) {
    if (message.IsInitialized()) return;
    throw Error("{}: required fields are missing: {}", message.GetTypeName(),
                message.InitializationErrorString());
}

int Encode(lua_State* lua) {
    const auto message = NewMessage(lua);
    ReadMessage({lua, 1}, *message);
    CheckRequiredFields(*message);
    Stack::PushString(lua, message->SerializePartialAsString());
    return 1;
}

int Decode(lua_State* lua) {
    const auto message = NewMessage(lua);
    const std::string_view bytes = Stack::ReadString({lua, 1, 1});
    if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw Error("{}: the {} bytes are malformed", message->GetTypeName(), bytes.size());
    }
    CheckRequiredFields(*message);
    PushMessage(lua, *message);
    return 1;
}

// Each of these adds to the table at the top.

void AddEnum(lua_State* lua, const protobuf::EnumDescriptor& type) {
    // Maps names to numbers: a member RED = 1 is read as Color.RED when the enum is called Color.
    lua_newtable(lua);
    for (int index = 0; index < type.value_count(); ++index) {
        lua_pushinteger(lua, type.value(index)->number());
        lua_setfield(lua, -2, type.value(index)->name().c_str());
    }
    lua_setfield(lua, -2, type.name().c_str());
}

// Nested types go into the table of the outer one, as in Outer.Inner.Encode.
void AddMessage(lua_State* lua, const protobuf::Descriptor& type) {
    lua_newtable(lua);
    for (int index = 0; index < type.enum_type_count(); ++index) {
        AddEnum(lua, *type.enum_type(index));
    }
    for (int index = 0; index < type.nested_type_count(); ++index) {
        AddMessage(lua, *type.nested_type(index));
    }
    for (const luaL_Reg& function :
         {luaL_Reg{"Encode", Raising<Encode>}, {"Decode", Raising<Decode>}}) {
        // This runs inside the call of Load, so the index means Load's own upvalue, the schema.
        // Sharing it also keeps the descriptor below alive, which a light userdata would not do.
        lua_pushvalue(lua, lua_upvalueindex(1));
        lua_pushlightuserdata(lua, const_cast<protobuf::Descriptor*>(&type));
        lua_pushcclosure(lua, function.func, 2);
        lua_setfield(lua, -2, function.name);
    }
    lua_setfield(lua, -2, type.name().c_str());
}

int Load(lua_State* lua) {
    const std::string_view bytes = Stack::ReadString({lua, 1, 1});
    protobuf::FileDescriptorProto description;
    if (!description.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw Error("the descriptor is malformed");
    }
    FirstFault fault;
    // The pool keeps what it builds, so a file's imports must have been loaded before it.
    const auto* file = SchemaOf(lua).pool.BuildFileCollectingErrors(description, &fault);
    if (!file) {
        const std::string& name = description.name();
        throw Error("{}: {}", name.empty() ? "the descriptor" : name, fault.text);
    }

    lua_newtable(lua);
    for (int index = 0; index < file->enum_type_count(); ++index) {
        AddEnum(lua, *file->enum_type(index));
    }
    for (int index = 0; index < file->message_type_count(); ++index) {
        AddMessage(lua, *file->message_type(index));
    }
    return 1;
}

// Resets the pointer without destroying the box, whose memory belongs to Lua.
int FreeSchema(lua_State* lua) {
    static_cast<SchemaBox*>(lua_touserdata(lua, 1))->reset();
    return 0;
}

int Open(lua_State* lua) {
    static constexpr luaL_Reg functions[] = {{"load", Raising<Load>}, {nullptr, nullptr}};
    // The box starts out empty and gets its finalizer before the schema is made, so a failure at
    // any step leaks nothing.
    SchemaBox& schema = *new (lua_newuserdata(lua, sizeof(SchemaBox))) SchemaBox;
    lua_newtable(lua);
    lua_pushcfunction(lua, FreeSchema);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    schema = std::make_unique<Schema>();
    // Takes the userdata off the stack as the one upvalue, and leaves the module's table there.
    luaL_openlib(lua, "pb", functions, 1);
    return 1;
}

} // namespace

const NativeModule Modules::pb{"pb", Raising<Open>};

} // namespace tarnwick
