/*
 * Moves native objects between C++ and Lua by way of boxes. Reading finds the box in a slot,
 * checks that its object still exists and lets the box's type locate the part that is the wanted
 * class. Pushing sorts out null and destroyed objects and leaves the rest to the runtime's
 * `Boxes`. A native closure is boxed in the same way and travels as the upvalue of a C function.
 */
#include "binding/convert/boxes.h"
#include "binding/convert/stack.h"
#include "binding/runtime/lua_state.h"

namespace tarnwick::Stack {

namespace {

using Closure = std::function<int(lua_State*)>;

int CallClosure(lua_State* lua) {
    const auto* box = static_cast<const Box*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const auto* body = static_cast<const Closure*>(box->Address());
    // The function can outlive its body, since a script may still hold it once the box's object is
    // gone.
    if (!body) throw Error("the callback has gone with its script runtime");
    return (*body)(lua);
}

} // namespace

void* ReadInstance(Slot slot, const ScriptType& type) {
    const Box* box = Box::At(slot);
    void* whole = box ? box->Address() : nullptr;
    // With several base classes the part may start at another address than the whole, so `whole`
    // must not be cast directly.
    void* part = whole ? box->type->PartOf(whole, *type.native) : nullptr;
    if (!part) Refuse(slot, type);
    return part;
}

void* ReadInstanceOrNull(Slot slot, const ScriptType& type) {
    const Box* box = Box::At(slot);
    // A destroyed object gives null only if it was of the right class. One of another class goes
    // on to `ReadInstance` and is refused there.
    const bool isGone = box ? !box->Address() && box->type->IsA(*type.native) : IsNil(slot);
    return isGone ? nullptr : ReadInstance(slot, type);
}

std::shared_ptr<void> ReadShared(Slot slot, const ScriptType& type) {
    if (IsNil(slot)) return nullptr;
    // Called for its checks alone: it throws unless the slot holds a living box of this class, so
    // the next line may dereference.
    ReadInstance(slot, type);
    const Box& box = *Box::At(slot);
    if (box.hold == Box::Hold::Handle) {
        throw BadValue(slot, fmt::format("a {} cannot be kept here", box.type->name));
    }
    const NativeObject object = box.ToNative();
    // The result shares ownership of the whole object but points at the part, so the last owner
    // still destroys the whole.
    return {object.whole, box.type->PartOf(object.whole.get(), *type.native)};
}

void PushObject(lua_State* lua, Object* object) {
    if (!object || object->IsDestroyed()) return PushNil(lua);
    LuaState::Of(lua).boxes.PushObject(lua, *object);
}

void PushNative(lua_State* lua, const NativeObject& object) {
    if (!object.whole) return PushNil(lua);
    LuaState::Of(lua).boxes.PushNative(lua, object);
}

bool TryPushValueType(lua_State* lua, const std::type_info& type, const void* value) {
    return LuaState::Of(lua).boxes.TryPushValueType(lua, type, value);
}

void PushClosure(lua_State* lua, Closure body) {
    PushNative(lua, NativeObject::Of(std::move(body)));
    // The box just pushed is popped into the first upvalue, where `CallClosure` looks for it, and
    // lives as long as the function.
    lua_pushcclosure(lua, Raising<CallClosure>, 1);
}

} // namespace tarnwick::Stack
