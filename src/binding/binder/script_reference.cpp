/*
 * Writes the catalogue of ScriptApi as Markdown. ToMarkdown takes the classes in order of name,
 * and Section writes the heading, notes, constants and members of one class. A property gets a
 * single line: PropertyLine writes it from the getter, and WriteOnlyLine steps in only where there
 * is no getter. CallLines covers functions, methods and operators, with a line for each overload.
 */
#include <fmt/format.h>

#include "binding/binder/script_api.h"

namespace tarnwick {

namespace {

constexpr std::string_view introduction = R"(# Script reference

Made by `tarnwick-reference > docs/script-api.md`. [scripting.md](scripting.md) says how values convert.
`T?` may be nil, and `T[]` is a sequence. A class also has the members of its base.
)";

/// The member's description after its last line, if it has one.
std::string Described(const ScriptMember& member) {
    return member.description.empty() ? "" : ": " + member.description;
}

// The setter is looked up under the same name in the matching role, static or not. A string getter
// `title` without one gives "- `self.title: string` (read only)". Taking the first overload is
// sound because ScriptClass::Add leaves no entry without one.
std::string PropertyLine(const ScriptApi& api, const ScriptClass& bound, const std::string& name,
                         const ScriptMember& getter) {
    const MemberRole setter = getter.HasSelf() ? MemberRole::Setter : MemberRole::StaticSetter;
    return fmt::format("- `{}.{}: {}`{}{}\n", getter.HasSelf() ? "self" : bound.name, name,
                       api.NamesOf(getter.overloads.front().results),
                       bound.members.contains({setter, name}) ? "" : " (read only)",
                       Described(getter));
}

/// A property with a setter and no getter, which would otherwise not show at all.
std::string WriteOnlyLine(const ScriptApi& api, const ScriptClass& bound, const std::string& name,
                          const ScriptMember& setter) {
    const MemberRole getter = setter.HasSelf() ? MemberRole::Getter : MemberRole::StaticGetter;
    if (bound.members.contains({getter, name})) return {};
    // A setter's type is read from its parameter after the instance.
    return fmt::format("- `{}.{}: {}` (write only){}\n", setter.HasSelf() ? "self" : bound.name,
                       name,
                       api.NamesOf(setter.overloads.front().parameters.subspan(setter.HasSelf())),
                       Described(setter));
}

// Functions are shown as "Class.member", methods as "self:member" and operators by their bare key.
std::string CallLines(const ScriptApi& api, const std::string& name, const ScriptMember& member) {
    std::string callee = member.label;
    if (member.role == MemberRole::Method) callee = "self:" + name;
    if (member.role == MemberRole::Operator) callee = name;
    std::string lines;
    for (const Overload& overload : member.overloads) {
        // The addresses are compared to find the last overload, so the loop must take its elements
        // by reference; a copy would never match.
        lines += fmt::format("- `{}({}){}{}`{}\n", callee,
                             api.NamesOf(overload.parameters.subspan(member.HasSelf())),
                             overload.results.empty() ? "" : ": ", api.NamesOf(overload.results),
                             &overload == &member.overloads.back() ? Described(member) : "");
    }
    return lines;
}

std::string Section(const ScriptApi& api, const ScriptClass& bound) {
    std::string text = fmt::format("\n## {}\n\n", bound.name);
    if (!bound.description.empty()) text += bound.description + "\n\n";
    if (bound.isEnum) text += "An enumeration.\n\n";
    if (bound.valueSize) text += "A value type.\n\n";
    // A base that is not bound is passed over in silence, since scripts have no name for it.
    if (const ScriptClass* base = bound.base ? api.Find(*bound.base) : nullptr) {
        text += fmt::format("Based on `{}`.\n\n", base->name);
    }
    for (const auto& [name, value] : bound.constants) {
        text += fmt::format("- `{}.{} = {}`\n", bound.name, name, value.ToText());
    }
    // The map sorts by role and then by name, so the order of the MemberRole enumerators is also
    // the order on the page.
    for (const auto& [key, member] : bound.members) {
        switch (member.role) {
            case MemberRole::StaticGetter:
            case MemberRole::Getter: text += PropertyLine(api, bound, key.second, member); break;
            case MemberRole::StaticSetter:
            case MemberRole::Setter: text += WriteOnlyLine(api, bound, key.second, member); break;
            default: text += CallLines(api, key.second, member);
        }
    }
    // Headings and notes end with a blank line. If nothing follows them, one line break goes,
    // because the next section begins with its own.
    if (text.ends_with("\n\n")) text.pop_back();
    return text;
}

} // namespace

std::string ScriptApi::ToMarkdown() const {
    std::string text(introduction);
    for (const auto& [name, bound] : classes) text += Section(*this, bound);
    return text;
}

} // namespace tarnwick
