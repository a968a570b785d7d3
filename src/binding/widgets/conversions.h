#pragma once

#include <any>

#include "binding/binder/binder.h"
#include "widgets/core/handler_list.h"

namespace tarnwick {

/// The parameter of a listener. One that native code has set to anything but a `Value` is nil.
template <>
struct Convert<std::any> {
    static constexpr const ScriptType& type = Convert<Value>::type;
    static std::any Read(Slot slot) { return Convert<Value>::Read(slot); }

    static void Push(lua_State* lua, const std::any& any) {
        const Value* value = std::any_cast<Value>(&any);
        PushToLua(lua, value ? *value : Value());
    }
};

/// As methods of a class that has the handler list `list`. Setting nil drops all handlers.
template <class T, HandlerList T::*list>
struct HandlerAccess {
    static void Add(T& self, HandlerList::Handler handler) { (self.*list).Add(std::move(handler)); }
    static void Set(T& self, HandlerList::Handler handler) { (self.*list).Set(std::move(handler)); }
};

} // namespace tarnwick
