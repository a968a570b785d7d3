/*
 * Keeps the catalogue of what scripts can reach: classes by name, with a second index from native
 * type to the same entries. Open finds or makes an entry and Add files overloads in it, while Find
 * and Lineage go from native types back to entries. NameOf and NamesOf call each other to spell
 * nested types. The index holds pointers into the class map, which works because std::map never
 * moves its elements.
 */
#include "binding/binder/script_api.h"

#include <algorithm>

#include "base/error.h"
#include "base/type_name.h"

namespace tarnwick {

namespace {

/// A description is given once, so that two of them cannot disagree.
void DescribeOnce(std::string& description, const char* text, std::string_view label) {
    // Null means that no text was given, so further overloads can be added without repeating it.
    if (!text) return;
    if (!description.empty()) throw Error("{} is described twice", label);
    description = text;
}

} // namespace

void ScriptClass::Add(MemberRole role, std::string_view member, const Overload& overload,
                      const char* description) {
    // The role is part of the key, so a getter and a setter of one name are separate entries,
    // while overloads of one role share an entry.
    ScriptMember& entry = members[{role, std::string(member)}];
    entry.label = fmt::format("{}.{}", name, member);
    entry.role = role;
    DescribeOnce(entry.description, description, entry.label);
    const auto isSame = [&](const Overload& known) { return known.call == overload.call; };
    // Adding the same native function again changes nothing, so a binding may be repeated without
    // growing the list.
    if (std::ranges::none_of(entry.overloads, isSame)) entry.overloads.push_back(overload);
}

void ScriptClass::Describe(const char* text) {
    DescribeOnce(description, text, name);
}

bool ScriptClass::HasConstant(int number) const {
    return std::ranges::any_of(constants,
                               [&](const auto& entry) { return entry.second == number; });
}

ScriptClass& ScriptApi::Open(std::string_view name, const std::type_info* native) {
    ScriptClass& bound = classes[std::string(name)];
    bound.name = name;
    // Without a type the entry is returned as it is, and a type it already has is kept.
    if (!native) return bound;
    if (bound.native && *bound.native != *native) throw Error("two classes are bound as {}", name);
    // try_emplace returns the older entry if there is one. The test therefore passes for a new
    // type and for a class opened again, and fails for a second name.
    if (byType.try_emplace(*native, &bound).first->second != &bound) {
        throw Error("{} is bound under two names", TypeName(*native));
    }
    bound.native = native;
    return bound;
}

const ScriptClass* ScriptApi::Find(const std::type_info& native) const {
    const auto found = byType.find(native);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<const ScriptClass*> ScriptApi::Lineage(const ScriptClass& bound) const {
    std::vector<const ScriptClass*> lineage;
    // The walk ends at the first base that is not bound, even if that base has bound bases of its
    // own.
    for (const ScriptClass* next = &bound; next; next = next->base ? Find(*next->base) : nullptr) {
        lineage.insert(lineage.begin(), next);
    }
    return lineage;
}

std::string ScriptApi::NameOf(const ScriptType& type) const {
    switch (type.kind) {
        case ScriptType::Any: return "any";
        case ScriptType::Boolean: return "boolean";
        case ScriptType::Integer: return "integer";
        case ScriptType::Number: return "number";
        case ScriptType::String: return "string";
        case ScriptType::Table: return "table";
        case ScriptType::Function: return "function";
        case ScriptType::Optional: return NamesOf(type.parts) + "?";
        case ScriptType::Sequence: return NamesOf(type.parts) + "[]";
        case ScriptType::Map: return fmt::format("table<{}>", NamesOf(type.parts));
        case ScriptType::Callback:
            // Two parameters and one result give, for example, "function(integer, string):
            // boolean".
            return fmt::format("function({}){}{}", NamesOf(type.parts),
                               type.results.empty() ? "" : ": ", NamesOf(type.results));
        case ScriptType::Enum:
        case ScriptType::Class: break;
    }
    // Enumerations and classes go by their bound name, or by the native type's name if they are
    // not bound.
    const ScriptClass* bound = Find(*type.native);
    return bound ? bound->name : TypeName(*type.native);
}

std::string ScriptApi::NamesOf(ScriptType::List types) const {
    std::string names;
    for (const ScriptType* type : types) names += (names.empty() ? "" : ", ") + NameOf(*type);
    return names;
}

} // namespace tarnwick
