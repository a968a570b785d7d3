#pragma once

#include <initializer_list>
#include <memory>

struct lua_State;

namespace tarnwick {

class LuaState;

/// Code that works on a Lua stack. It refers to a lambda without copying it, so it is only ever a
/// parameter.
class StackAction {
public:
    template <class Action>
    StackAction(const Action& action)
        : action(&action), run([](const void* erased, lua_State* lua) {
              (*static_cast<const Action*>(erased))(lua);
          }) {}

    void operator()(lua_State* lua) const { run(action, lua); }

private:
    const void* action;
    void (*run)(const void*, lua_State*);
};

/// A value that lives in a runtime. It keeps the value from being collected and the runtime from
/// closing. For the main thread only.
class LuaReference {
public:
    LuaReference() = default;

    /// Refers to a value on the stack. Nil gives an empty reference.
    LuaReference(lua_State* lua, int index);

    explicit operator bool() const { return target != nullptr; }

    bool IsTable() const;
    bool IsFunction() const;

    /// As Lua's `type` has it.
    const char* LuaTypeName() const;

    /// Throws if `lua` belongs to another runtime.
    void Push(lua_State* lua) const;

    /// Whether both refer to the same Lua value.
    bool operator==(const LuaReference& other) const;

protected:
    /// Runs `action` with the value at index 1 of an otherwise empty stack. Lua errors leave as
    /// `ScriptError`. Throws for an empty reference.
    void WithValue(StackAction action) const;

    /// Calls the value, which is not empty, and drops its results. Numbers need no memory, so this
    /// can do without the protected frame that `WithValue` sets up.
    void CallWithNumbers(std::initializer_list<double> numbers) const;

private:
    struct Target;

    std::shared_ptr<const Target> target;
};

} // namespace tarnwick
