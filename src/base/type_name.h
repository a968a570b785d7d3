#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace tarnwick {

/// A linker symbol as it was written in the source.
std::string Demangle(const char* symbol);

/// A class's name without its namespaces. Content and scripts know the class by it.
std::string TypeName(const std::type_info& type);

struct EnumMember {
    std::string_view name;
    int value = 0;
};

namespace detail {

/// Empty for a number that is no member, which the compiler prints as a cast.
template <auto value>
consteval std::string_view EnumMemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? std::string_view{} : text.substr(text.rfind(':') + 1);
}

template <class E, int... values>
consteval auto ListEnumMembers(std::integer_sequence<int, values...>) {
    constexpr std::array names{EnumMemberName<static_cast<E>(values)>()...};
    std::array<EnumMember, (0 + ... + !names[values].empty())> members;
    for (int next = 0; int value : {values...}) {
        if (!names[value].empty()) members[next++] = {names[value], value};
    }
    return members;
}

} // namespace detail

/// The members of an `enum class` whose values are from 0 up to `limit`, in order of value.
template <class E, int limit = 32>
std::span<const EnumMember> EnumMembers() {
    static constexpr auto members =
        detail::ListEnumMembers<E>(std::make_integer_sequence<int, limit>{});
    return members;
}

/// Empty for a value that `EnumMembers` does not list.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

} // namespace tarnwick
