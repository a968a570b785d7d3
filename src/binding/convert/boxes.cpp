/*
 * Wraps native objects in Lua userdata, called boxes, and leads from a box back to the object. A
 * box holds a handle, a share, a single instance or a copy of a value, and Box::Address hides the
 * difference. Boxes other than copies are remembered in a weak table, so that an object pushed
 * again gives the same userdata. What depends on the native type alone, such as its class and the
 * offsets of its bases, is kept in one BoxedType per type. Boxes::Open has to run before anything
 * is pushed.
 */
#include "binding/convert/boxes.h"

#include <cstring>

#include "base/type_name.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace {

/// Its address tells a box from the userdata of other libraries.
constexpr char boxTag = 0;

/// Living objects are equal only to themselves, which Lua tests before it asks.
int AreBothDestroyed(lua_State* lua) {
    const Box* first = Box::At({lua, 1});
    const Box* second = Box::At({lua, 2});
    lua_pushboolean(lua, first && second && !first->Address() && !second->Address());
    return 1;
}

int BoxText(lua_State* lua) {
    std::string text = Stack::Describe({lua, 1});
    if (const Box* box = Box::At({lua, 1}); box && box->handle) {
        text = fmt::format("{} ({})", box->handle->Name(), text);
    }
    Stack::PushString(lua, text);
    return 1;
}

} // namespace

bool BoxedType::IsA(const std::type_info& base) const {
    // Only the answer matters here, so Upcast gets a null address to move.
    void* none = nullptr;
    return native == &base || Upcast(*native, base, none);
}

void* BoxedType::PartOf(void* whole, const std::type_info& base) {
    if (native == &base) return whole;
    for (const auto& [known, offset] : baseOffsets) {
        if (known == &base) return static_cast<char*>(whole) + offset;
    }
    void* part = whole;
    if (!Upcast(*native, base, part)) return nullptr;
    // An offset is the same in all complete objects of one type, so Upcast runs once per base. If
    // a base lies 16 bytes in, later calls just add 16. A failed cast is not kept.
    baseOffsets.emplace_back(&base, static_cast<char*>(part) - static_cast<char*>(whole));
    return part;
}

Box* Box::At(Slot slot) {
    auto* box = static_cast<Box*>(lua_touserdata(slot.lua, slot.index));
    // The length is tested before the tag is read, since foreign userdata may be smaller than a
    // Box. Light userdata has length 0 and is refused here too.
    const bool isBox =
        box && lua_objlen(slot.lua, slot.index) >= sizeof(Box) && box->tag == &boxTag;
    return isBox ? box : nullptr;
}

// Null means that the object is gone. A single instance is asked for anew each time, and
// PushNative makes such boxes only for classes that have the function.
void* Box::Address() const {
    switch (hold) {
        case Hold::Copy: return address;
        case Hold::Handle: return handle ? address : nullptr;
        case Hold::Share: return share.expired() ? nullptr : address;
        case Hold::Single: break;
    }
    return type->bound->singleInstance();
}

Value Box::ToValue() const {
    return hold == Hold::Handle ? Value(handle) : Value(ToNative());
}

NativeObject Box::ToNative() const {
    if (hold == Hold::Share) return {share.lock(), type->native};
    // This pointer has an address but no owner, so its use count is 0, which PushNative takes as
    // the mark of a single instance.
    if (hold != Hold::Copy) return {{std::shared_ptr<void>(), Address()}, type->native};
    // The bytes are copied out, so the result outlives the box.
    const std::shared_ptr<char[]> copy(new char[type->bound->valueSize]);
    std::memcpy(copy.get(), address, type->bound->valueSize);
    return {copy, type->native};
}

void Boxes::Open(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values let Lua collect a box although this table lists it.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    knownBoxes = luaL_ref(lua, LUA_REGISTRYINDEX);

    // Lua compares two boxes only if their metatables have the very same function.
    lua_pushcfunction(lua, AreBothDestroyed);
    equality = luaL_ref(lua, LUA_REGISTRYINDEX);

    lua_newtable(lua);
    // Has to follow the lines above, as PrepareMetatable reads `equality`.
    PrepareMetatable(lua, false);
    unboundMetatable = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Boxes::PrepareMetatable(lua_State* lua, bool isValueType) const {
    // With this field set, getmetatable gives scripts false and setmetatable raises an error.
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    lua_pushcfunction(lua, Raising<BoxText>);
    lua_setfield(lua, -2, "__tostring");
    // A copy lies wholly inside its userdata, so there is nothing to release.
    if (isValueType) return;
    lua_pushcfunction(lua, Collect);
    lua_setfield(lua, -2, "__gc");
    lua_rawgeti(lua, LUA_REGISTRYINDEX, equality);
    lua_setfield(lua, -2, "__eq");
}

int Boxes::Collect(lua_State* lua) {
    // Another finaliser may still reach the box, so it is emptied and never destructed.
    if (Box* box = Box::At({lua, 1})) {
        box->handle = nullptr;
        box->share.reset();
        // The entry leaves the map before the share in it is dropped, so a destructor that comes
        // back here finds the map in order. After Disown there is no entry, and nothing happens.
        if (box->hold == Box::Hold::Share) LuaState::Of(lua).boxes.owned.extract(box);
    }
    return 0;
}

void Boxes::Disown() {
    // The map is emptied first and its shares dropped afterwards, for the same reason as in
    // Collect. Boxes left behind find their object gone unless someone else owns it.
    std::exchange(owned, {}).clear();
}

void Boxes::Reclassify() {
    for (auto& [native, type] : types) Classify(type);
}

// A type that is not bound borrows the bound base with the longest lineage: with Object and its
// child Node bound, a type derived from Node gets Node. On a tie the first by name stays. Value
// types are no candidates, as their size and metatable suit only copies.
void Boxes::Classify(BoxedType& type) const {
    type.bound = api.Find(*type.native);
    type.name = type.bound ? type.bound->name : TypeName(*type.native);
    if (type.bound) return;
    for (const auto& [name, candidate] : api.Classes()) {
        if (!candidate.native || candidate.valueSize || !type.IsA(*candidate.native)) continue;
        if (!type.bound || api.Lineage(candidate).size() > api.Lineage(*type.bound).size()) {
            type.bound = &candidate;
        }
    }
}

// Boxes point to these entries, so an entry must stay where it is while a box may use it.
BoxedType& Boxes::TypeOf(const std::type_info& native) {
    const auto [entry, isNew] = types.try_emplace(&native);
    if (isNew) {
        entry->second.native = &native;
        Classify(entry->second);
    }
    return entry->second;
}

Box& Boxes::PushNew(lua_State* lua, BoxedType& type, Box::Hold hold, void* address) const {
    // The bytes of a value type follow the Box in the same userdata; for other types the extra
    // size is 0.
    const std::size_t size = sizeof(Box) + (type.bound ? type.bound->valueSize : 0);
    Box& box = *new (lua_newuserdata(lua, size)) Box{&boxTag, &type, hold, address};
    lua_rawgeti(lua, LUA_REGISTRYINDEX, type.bound ? type.bound->metatableKey : unboundMetatable);
    lua_setmetatable(lua, -2);
    return box;
}

// On success the box is left at the top; otherwise the stack is as it was before.
bool Boxes::PushKnown(lua_State* lua, const void* identity, const BoxedType& type) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, knownBoxes);
    lua_pushlightuserdata(lua, const_cast<void*>(identity));
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
    // An address may have passed to another object since.
    const auto* box = static_cast<const Box*>(lua_touserdata(lua, -1));
    if (box && box->type == &type && box->Address()) return true;
    lua_pop(lua, 1);
    return false;
}

// Expects the box at the top and leaves it there. An outdated entry for the same identity is
// overwritten.
void Boxes::Remember(lua_State* lua, const void* identity) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, knownBoxes);
    lua_pushlightuserdata(lua, const_cast<void*>(identity));
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void Boxes::PushObject(lua_State* lua, Object& object) {
    BoxedType& type = TypeOf(typeid(object));
    if (PushKnown(lua, &object, type)) return;
    // The cast to void* gives the start of the complete object, which the offsets in PartOf count
    // from. It goes with typeid, which names the complete type.
    PushNew(lua, type, Box::Hold::Handle, dynamic_cast<void*>(&object)).handle = object;
    Remember(lua, &object);
}

void Boxes::PushNative(lua_State* lua, const NativeObject& object) {
    void* address = object.whole.get();
    if (TryPushValueType(lua, *object.type, address)) return;
    BoxedType& type = TypeOf(*object.type);
    const bool isSingle = object.whole.use_count() == 0;
    if (isSingle && !(type.bound && type.bound->singleInstance)) {
        throw Error("the class {} is not bound", type.name);
    }
    // A single instance is known by its type, as its address may differ from one call to the next.
    const void* identity = isSingle ? &type : address;
    if (PushKnown(lua, identity, type)) return;
    Box& box = PushNew(lua, type, isSingle ? Box::Hold::Single : Box::Hold::Share, address);
    // The owning share lies in `owned`, and the box only watches it, so Disown can release objects
    // while their boxes still exist.
    if (!isSingle) box.share = owned[&box] = object.whole;
    Remember(lua, identity);
}

bool Boxes::TryPushValueType(lua_State* lua, const std::type_info& native, const void* value) {
    BoxedType& type = TypeOf(native);
    if (!type.bound || !type.bound->valueSize) return false;
    Box& box = PushNew(lua, type, Box::Hold::Copy, nullptr);
    // The address can be set only now, because the copy lies directly behind the new Box.
    box.address = std::memcpy(static_cast<void*>(&box + 1), value, type.bound->valueSize);
    return true;
}

} // namespace tarnwick
