#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "binding/binder/script_api.h"
#include "binding/convert/stack.h"

namespace tarnwick {

/// What a runtime has learnt about the most derived type of objects that crossed into it.
struct BoxedType {
    const std::type_info* native = nullptr;
    const ScriptClass* bound = nullptr; ///< The nearest bound class, if there is one.
    std::string name;
    std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> baseOffsets;

    bool IsA(const std::type_info& base) const;

    /// The part of the object at `whole` that is a `base`, or null.
    void* PartOf(void* whole, const std::type_info& base);
};

/// The userdata that stands for a native object in Lua.
struct Box {
    enum class Hold { Copy, Handle, Share, Single };

    /// Null unless the value is a box.
    static Box* At(Slot slot);

    /// The whole object; null once it is gone.
    void* Address() const;

    Value ToValue() const;
    NativeObject ToNative() const;

    const void* tag;
    BoxedType* type;
    Hold hold;
    void* address; ///< A copy lies right behind the box.
    Ref<Object> handle;
    std::weak_ptr<void> share;
};

/// The boxes of one runtime. An object has one box for as long as any script holds it.
class Boxes {
public:
    explicit Boxes(const ScriptApi& api) : api(api) {}

    void Open(lua_State* lua);

    /// Gives the table at the top of the stack what every box's metatable needs.
    void PrepareMetatable(lua_State* lua, bool isValueType) const;

    /// Looks for the nearest bound classes again, after more were bound.
    void Reclassify();

    void PushObject(lua_State* lua, Object& object);
    void PushNative(lua_State* lua, const NativeObject& object);
    bool TryPushValueType(lua_State* lua, const std::type_info& native, const void* value);

    /// Lets go of all plain objects. Those that others own stay usable.
    void Disown();

private:
    static int Collect(lua_State* lua);

    BoxedType& TypeOf(const std::type_info& native);
    void Classify(BoxedType& type) const;
    Box& PushNew(lua_State* lua, BoxedType& type, Box::Hold hold, void* address) const;
    bool PushKnown(lua_State* lua, const void* identity, const BoxedType& type) const;
    void Remember(lua_State* lua, const void* identity) const;

    const ScriptApi& api;
    std::unordered_map<const std::type_info*, BoxedType> types;
    std::unordered_map<const Box*, std::shared_ptr<void>> owned;

    // Keys in the registry.
    int knownBoxes = 0;
    int unboundMetatable = 0;
    int equality = 0;
};

} // namespace tarnwick
