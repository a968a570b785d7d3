/*
 * Turns the class descriptions in the runtime's ScriptApi into Lua tables, metatables and
 * closures. InstallApi pushes the accessor factory, builds the metatables, has the boxes look up
 * their classes again and then fills the class tables. A bound member becomes a closure over its
 * ScriptMember, and CallMember is the entry through which these closures reach the native
 * overloads. The helpers work on whichever table is at the top of the Lua stack. The closures hold
 * bare pointers, so the ScriptMember objects must outlive them.
 */
#include "binding/binder/install.h"

#include "binding/runtime/lua_state.h"

namespace tarnwick {

namespace {

// Members are looked up in Lua, where the compiler can see through the lookup. A native __index
// would double the cost of every method call.
constexpr std::string_view accessorSource = R"(
local error, tostring = error, tostring
return function(meta, class, methods, getters, setters, isStatic)
    local function Refuse(key, problem)
        error(class .. "." .. tostring(key) .. problem, 3)
    end
    function meta.__index(self, key)
        local method = methods[key]
        if method then return method end
        local get = getters[key]
        if not get then Refuse(key, setters[key] and " is write only" or " does not exist") end
        if isStatic then return (get()) end
        return (get(self))
    end
    function meta.__newindex(self, key, value)
        local set = setters[key]
        if not set then
            Refuse(key, (getters[key] or methods[key]) and " is read only" or " does not exist")
        end
        if isStatic then set(value) else set(self, value) end
    end
    if isStatic then
        function meta.__call(self, ...) return self.New(...) end
    end
end)";

// InstallApi pushes the factory first and has to start with an empty stack, since this index is
// absolute.
constexpr int accessorMaker = 1; ///< Its index on the stack.

struct NoOverloadFits : Error {
    using Error::Error;
};

// Surplus arguments rule an overload out. Missing ones do not: their empty positions are still put
// to Matches, which decides.
bool Accepts(lua_State* lua, const Overload& overload) {
    if (lua_gettop(lua) > std::ssize(overload.parameters)) return false;
    for (int index = 0; const ScriptType* type : overload.parameters) {
        if (!Stack::Matches({lua, ++index}, *type)) return false;
    }
    return true;
}

// The first overload that fits wins, so the order in which they were added matters.
const Overload& ChooseOverload(lua_State* lua, const ScriptMember& member) {
    for (const Overload& overload : member.overloads) {
        if (Accepts(lua, overload)) return overload;
    }
    // The result is dropped. The read lets a wrong instance raise its own error before the
    // arguments are blamed.
    if (member.HasSelf()) Stack::ReadInstance({lua, 1, 1}, *member.overloads[0].parameters[0]);

    std::string given;
    for (int index = 1 + member.HasSelf(); index <= lua_gettop(lua); ++index) {
        given += (given.empty() ? "" : ", ") + Stack::Describe({lua, index});
    }
    std::string forms;
    for (const Overload& overload : member.overloads) {
        // The instance is left out, so that the forms line up with the arguments listed in
        // `given`.
        const ScriptType::List parameters = overload.parameters.subspan(member.HasSelf());
        forms += fmt::format("{}({})", forms.empty() ? "" : " or ",
                             LuaState::Of(lua).api.NamesOf(parameters));
    }
    throw NoOverloadFits("{} expected, got ({})", forms, given);
}

// Turns a stack position into words. For a method "Node.Move", position 3 gives "Node.Move:
// argument 2" and position 1 gives "Node.Move: self".
std::string PlaceOf(const ScriptMember& member, int position) {
    const int number = position - member.HasSelf();
    const bool isSetter =
        member.role == MemberRole::Setter || member.role == MemberRole::StaticSetter;
    // Position 0 must be tested first: without a self it also gives number 0, which the next line
    // would report as self. A setter takes one value, so its number is left out.
    if (position == 0 || (isSetter && number == 1)) return member.label;
    if (number == 0) return member.label + ": self";
    return fmt::format("{}: argument {}", member.label, number);
}

int CallMember(lua_State* lua) {
    const auto& member =
        *static_cast<const ScriptMember*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        // A lone overload is called without matching, so complaints about its arguments come from
        // the call itself.
        if (member.overloads.size() == 1) [[likely]] {
            return member.overloads.front().call(lua);
        }
        return ChooseOverload(lua, member).call(lua);
    } catch (const BadValue& bad) {
        LuaState::PushError(lua, bad, PlaceOf(member, bad.position));
    } catch (const NoOverloadFits& refusal) {
        LuaState::PushError(lua, refusal, "invalid arguments to method: " + member.label);
    } catch (const std::exception& exception) {
        LuaState::PushError(lua, exception, member.label);
    }
    // Raised only here, after the handlers have ended, because lua_error may leave by a long jump
    // that skips the destructors of the exception and the strings.
    return lua_error(lua);
}

/// Stores the members of one role in the table at the top. Later classes override earlier ones.
void StoreMembers(lua_State* lua, const std::vector<const ScriptClass*>& classes, MemberRole role) {
    for (const ScriptClass* bound : classes) {
        for (const auto& [key, member] : bound->members) {
            if (member.role != role) continue;
            Stack::PushString(lua, key.second);
            // The map keeps its elements in place, so this address stays good as members are
            // added, and an overload added later is seen by closures that exist.
            lua_pushlightuserdata(lua, const_cast<ScriptMember*>(&member));
            lua_pushcclosure(lua, CallMember, 1);
            // The raw store matters when a class table is brought up to date: it already has a
            // __newindex that refuses unknown keys.
            lua_rawset(lua, -3);
        }
    }
}

/// Gives the metatable at the top its __index and __newindex.
void AddAccessors(lua_State* lua, const std::vector<const ScriptClass*>& classes, bool isStatic) {
    using enum MemberRole;
    lua_pushvalue(lua, accessorMaker);
    lua_pushvalue(lua, -2);
    // The last class of a lineage is the class itself, so errors name it and not its root.
    Stack::PushString(lua, classes.back()->name);
    for (MemberRole role : isStatic ? std::array{Function, StaticGetter, StaticSetter}
                                    : std::array{Method, Getter, Setter}) {
        lua_newtable(lua);
        // The table for Function stays empty, because InstallGlobal puts the functions straight
        // into the class table, where Lua finds them without __index.
        if (role != Function) StoreMembers(lua, classes, role);
    }
    lua_pushboolean(lua, isStatic);
    lua_call(lua, 6, 0);
}

/// Pushes the registry's table under `key`, and says whether it had to be made.
bool PushKeptTable(lua_State* lua, int& key) {
    // luaL_ref never returns 0 for a table, so 0 can mean "not made yet". Later installs reuse the
    // table, and whoever holds it sees the changes.
    const bool isNew = key == 0;
    if (isNew) {
        lua_newtable(lua);
        key = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, key);
    return isNew;
}

void InstallMetatable(lua_State* lua, const LuaState& state, ScriptClass& bound) {
    const std::vector<const ScriptClass*> lineage = state.api.Lineage(bound);
    PushKeptTable(lua, bound.metatableKey);
    state.boxes.PrepareMetatable(lua, bound.valueSize != 0);
    // Stored after the defaults of PrepareMetatable, so a bound operator replaces a default of the
    // same key.
    StoreMembers(lua, lineage, MemberRole::Operator);
    AddAccessors(lua, lineage, false);
    lua_pop(lua, 1);
}

/// Pushes the table of the class, which a name "Outer.Inner" finds in the table of "Outer" and any
/// other name as a global.
void PushClassTable(lua_State* lua, ScriptApi& api, ScriptClass& bound) {
    // A table that was made earlier is already in its place and is only pushed.
    if (!PushKeptTable(lua, bound.tableKey)) return;
    // The last dot splits the name: "A.B.C" goes into the table of "A.B" under the key "C".
    const std::size_t dot = bound.name.rfind('.');
    if (dot == std::string::npos) {
        lua_pushvalue(lua, -1);
        lua_setglobal(lua, bound.name.c_str());
        return;
    }
    const auto outer = api.Classes().find(std::string_view(bound.name).substr(0, dot));
    if (outer == api.Classes().end()) throw Error("{} is inside no bound class", bound.name);
    PushClassTable(lua, api, outer->second);
    Stack::PushString(lua, std::string_view(bound.name).substr(dot + 1));
    lua_pushvalue(lua, -3);
    // The stack holds inner table, outer table, name, inner table. The store is raw because the
    // outer table may already have its refusing metatable. The pop then leaves the inner table at
    // the top.
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void InstallGlobal(lua_State* lua, ScriptApi& api, ScriptClass& bound) {
    PushClassTable(lua, api, bound);
    // Only the class itself is passed, here and for the static accessors, so static members are
    // not inherited.
    StoreMembers(lua, {&bound}, MemberRole::Function);
    for (const auto& [name, value] : bound.constants) {
        Stack::PushString(lua, name);
        Stack::PushValue(lua, value);
        lua_rawset(lua, -3);
    }
    lua_newtable(lua);
    AddAccessors(lua, {&bound}, true);
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);
}

} // namespace

void InstallApi(lua_State* lua) {
    LuaState& state = LuaState::Of(lua);
    PushChunk(lua, accessorSource, "=binder");
    lua_call(lua, 0, 1);
    for (auto& [name, bound] : state.api.Classes()) {
        // Namespaces and enumerations get no metatable, and their metatableKey stays 0.
        if (bound.native && !bound.isEnum) InstallMetatable(lua, state, bound);
    }
    // Comes after the metatables, whose keys new boxes use, and before InstallGlobal, which may
    // push constants that need a box.
    state.boxes.Reclassify();
    for (auto& [name, bound] : state.api.Classes()) InstallGlobal(lua, state.api, bound);
}

} // namespace tarnwick
