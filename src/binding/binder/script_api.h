#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "binding/convert/script_type.h"
#include "binding/runtime/value.h"

namespace tarnwick {

enum class MemberRole { StaticGetter, StaticSetter, Function, Getter, Setter, Method, Operator };

/// One native function behind a member.
struct Overload {
    int (*call)(lua_State*);
    ScriptType::List parameters; ///< The instance comes first, where the role has one.
    ScriptType::List results;
};

struct ScriptMember {
    std::string label; ///< "Class.member"
    MemberRole role;
    std::vector<Overload> overloads;
    std::string description; ///< For the script reference; may be empty.

    bool HasSelf() const { return role >= MemberRole::Getter && role <= MemberRole::Method; }
};

/// A class, enumeration or namespace as scripts see it.
struct ScriptClass {
    std::string name;
    const std::type_info* native = nullptr; ///< Null for a namespace.
    const std::type_info* base = nullptr;
    std::string description; ///< What it is for, in the script reference; may be empty.
    bool isEnum = false;
    std::size_t valueSize = 0; ///< 0 unless it is a value type.
    void* (*singleInstance)() = nullptr;
    std::vector<std::pair<std::string, Value>> constants;
    std::map<std::pair<MemberRole, std::string>, ScriptMember> members;

    // Keys in the runtime's registry; 0 until the class is installed.
    int tableKey = 0;
    int metatableKey = 0;

    void Add(MemberRole role, std::string_view member, const Overload& overload,
             const char* description = nullptr);

    /// Throws if it has been described already. Null leaves it as it is.
    void Describe(const char* text);
    bool HasConstant(int number) const;
};

/// The tables that a `Binder` fills: all that scripts can reach.
class ScriptApi {
public:
    using ClassMap = std::map<std::string, ScriptClass, std::less<>>;

    /// Finds or adds the class. Throws if the name or the type already stands for another.
    ScriptClass& Open(std::string_view name, const std::type_info* native);

    /// By name.
    const ClassMap& Classes() const { return classes; }
    ClassMap& Classes() { return classes; }

    const ScriptClass* Find(const std::type_info& native) const;

    /// The class and its bound bases, the root first.
    std::vector<const ScriptClass*> Lineage(const ScriptClass& bound) const;

    /// Such as "integer", "Node?" or "string[]".
    std::string NameOf(const ScriptType& type) const;

    /// With commas between them.
    std::string NamesOf(ScriptType::List types) const;

    /// The script reference.
    std::string ToMarkdown() const;

private:
    ClassMap classes;
    std::unordered_map<std::type_index, const ScriptClass*> byType;
};

} // namespace tarnwick
