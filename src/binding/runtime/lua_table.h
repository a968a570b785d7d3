#pragma once

#include "binding/runtime/lua_function.h"

namespace tarnwick {

/// Whether looking for a function that is not there leaves a warning in the log.
enum class IfMissing { Ignore, Log };

/// A script table. Using an empty one throws.
class LuaTable : public LuaReference {
public:
    LuaTable() = default;
    explicit LuaTable(LuaReference table) : LuaReference(std::move(table)) {}

    /// As Lua's `#`.
    int Length() const;

    /// Converts as an argument is converted: ask for a `std::optional` where nil may be.
    template <class T = Value>
    T Get(const Value& key) const {
        T result{};
        WithField(key, [&](lua_State* lua) { result = Convert<T>::Read({lua, 2}); });
        return result;
    }

    void Set(const Value& key, const Value& value) const;

    /// The whole table as a native container, such as `std::vector<std::string>` or a map.
    template <class Container>
    Container As() const {
        Container result;
        WithValue([&](lua_State* lua) { result = Convert<Container>::Read({lua, 1}); });
        return result;
    }

    /// Follows a dotted name such as "LuaMain.Update". Empty unless a function is there.
    LuaFunction Function(std::string_view name, IfMissing ifMissing = IfMissing::Ignore) const;

    /// Looks the function up as `Function` does and calls it, keeping no reference to it: for what
    /// is called by name often, such as the bus's every message. Nothing when it is not there.
    std::optional<Args> Call(std::string_view name, const Args& arguments,
                             IfMissing ifMissing = IfMissing::Ignore) const;

private:
    void WithField(const Value& key, StackAction read) const;
};

template <>
struct Convert<LuaTable> {
    static constexpr ScriptType type{ScriptType::Table};
    static LuaTable Read(Slot slot) { return LuaTable(Stack::ReadReference(slot, type)); }
    static void Push(lua_State* lua, const LuaTable& table) { table.Push(lua); }
};

} // namespace tarnwick
