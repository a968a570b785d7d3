#pragma once

#include <initializer_list>

#include "base/type_name.h"
#include "binding/binder/adapters.h"
#include "binding/engine/conversions.h"
#include "engine/object/fields.h"

namespace tarnwick {

/// Whether scripts may write nil to a field that holds a handle.
enum class Nil { Allowed, Refused };

/// Adds members to one class. A name that is given twice has overloads, of which a call takes the
/// first that fits its arguments. The optional last argument `doc` is the member's line in the
/// script reference: say what its name and signature leave open.
///
/// Where a member function of the class is asked for, a free function or a lambda without captures
/// that takes the instance first does as well. Where a static one is asked for, a member of a
/// `Single` does: it works on `Instance()`.
template <class T>
class ClassBinder {
public:
    explicit ClassBinder(ScriptClass& bound) : bound(bound) {}

    /// `object:name(...)`
    template <auto function>
    ClassBinder& Method(const char* name, const char* doc = nullptr) {
        return Add(MemberRole::Method, name, detail::overloadOf<function>, doc);
    }

    template <class Lambda>
    ClassBinder& Method(const char* name, Lambda, const char* doc = nullptr) {
        return Method<Lambda{}>(name, doc);
    }

    /// `object.name`, read only without a setter.
    template <auto getter, auto setter = nullptr>
    ClassBinder& Property(const char* name, const char* doc = nullptr) {
        if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
            Add(MemberRole::Setter, name, detail::overloadOf<setter>);
        }
        return Add(MemberRole::Getter, name, detail::overloadOf<getter>, doc);
    }

    template <class Getter, class... Setter>
    ClassBinder& Property(const char* name, Getter,
                          Setter...) requires(std::is_class_v<Getter> && sizeof...(Setter) < 2 &&
                                              (std::is_class_v<Setter> && ...)) {
        return Property<Getter{}, Setter{}...>(name);
    }

    template <class Getter>
    ClassBinder& Property(const char* name, Getter,
                          const char* doc) requires std::is_class_v<Getter> {
        return Property<Getter{}>(name, doc);
    }

    template <class Getter, class Setter>
    ClassBinder& Property(const char* name, Getter, Setter, const char* doc) requires(
        std::is_class_v<Getter>&& std::is_class_v<Setter>) {
        return Property<Getter{}, Setter{}>(name, doc);
    }

    template <auto setter>
    ClassBinder& WriteOnlyProperty(const char* name, const char* doc = nullptr) {
        return Add(MemberRole::Setter, name, detail::overloadOf<setter>, doc);
    }

    /// With `Nil::Refused`, a handle that scripts may replace but not clear: writing nil or a
    /// destroyed object is an error, as writing a value of another type is.
    template <auto field, Nil nil = Nil::Allowed>
    ClassBinder& Field(const char* name, const char* doc = nullptr) {
        using Access = detail::FieldAccess<field>;
        if constexpr (nil == Nil::Refused) {
            return Property<&Access::Get, &detail::NonNilFieldAccess<field>::Set>(name, doc);
        } else {
            return Property<&Access::Get, &Access::Set>(name, doc);
        }
    }

    template <auto field>
    ClassBinder& ReadOnlyField(const char* name, const char* doc = nullptr) {
        return Property<&detail::FieldAccess<field>::Get>(name, doc);
    }

    template <auto field>
    ClassBinder& WriteOnlyField(const char* name, const char* doc = nullptr) {
        return WriteOnlyProperty<&detail::FieldAccess<field>::Set>(name, doc);
    }

    /// Each of a class's `StoredField`s as a field, under the name that templates use.
    template <class... Stored>
    ClassBinder& StoredFields(const std::tuple<Stored...>& stored) {
        std::apply([this](const auto&... field) { (Field<Stored::pointer>(field.name), ...); },
                   stored);
        return *this;
    }

    /// `Class.name(...)`
    template <auto function>
    ClassBinder& Function(const char* name, const char* doc = nullptr) {
        return Add(MemberRole::Function, name, detail::overloadOf<detail::AsStatic<function>()>,
                   doc);
    }

    template <class Lambda>
    ClassBinder& Function(const char* name, Lambda, const char* doc = nullptr) {
        return Function<Lambda{}>(name, doc);
    }

    /// `Class.name`, read only without a setter.
    template <auto getter, auto setter = nullptr>
    ClassBinder& StaticProperty(const char* name, const char* doc = nullptr) {
        if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
            Add(MemberRole::StaticSetter, name, detail::overloadOf<detail::AsStatic<setter>()>);
        }
        return Add(MemberRole::StaticGetter, name, detail::overloadOf<detail::AsStatic<getter>()>,
                   doc);
    }

    template <class Getter, class... Setter>
    ClassBinder& StaticProperty(const char* name, Getter, Setter...) requires(
        std::is_class_v<Getter> && sizeof...(Setter) < 2 && (std::is_class_v<Setter> && ...)) {
        return StaticProperty<Getter{}, Setter{}...>(name);
    }

    template <class Getter>
    ClassBinder& StaticProperty(const char* name, Getter,
                                const char* doc) requires std::is_class_v<Getter> {
        return StaticProperty<Getter{}>(name, doc);
    }

    template <class Getter, class Setter>
    ClassBinder& StaticProperty(const char* name, Getter, Setter, const char* doc) requires(
        std::is_class_v<Getter>&& std::is_class_v<Setter>) {
        return StaticProperty<Getter{}, Setter{}>(name, doc);
    }

    /// With `Nil::Refused`, as `Field`.
    template <auto field, Nil nil = Nil::Allowed>
    ClassBinder& StaticField(const char* name, const char* doc = nullptr) {
        using Access = detail::FieldAccess<field>;
        if constexpr (nil == Nil::Refused) {
            return StaticProperty<&Access::GetStatic, &detail::NonNilFieldAccess<field>::SetStatic>(
                name, doc);
        } else {
            return StaticProperty<&Access::GetStatic, &Access::SetStatic>(name, doc);
        }
    }

    template <auto field>
    ClassBinder& ReadOnlyStaticField(const char* name, const char* doc = nullptr) {
        return StaticProperty<&detail::FieldAccess<field>::GetStatic>(name, doc);
    }

    /// Opens the class's section of the script reference with what it is for. It goes on the line
    /// after the class's name, in one of the places that name it.
    ClassBinder& Doc(const char* text) {
        bound.Describe(text);
        return *this;
    }

    ClassBinder& Constant(const char* name, Value value) {
        bound.constants.emplace_back(name, std::move(value));
        return *this;
    }

    /// `Class.Instance`
    ClassBinder& Instance() { return StaticProperty<&detail::InstanceOf<T>>("Instance"); }

    /// `Class.New(...)`. Calling the class itself does the same.
    template <class... Parameters>
    ClassBinder& Constructor() {
        return Function<&detail::Construct<T, Parameters...>>("New");
    }

    /// A metamethod such as "__add". The instance may be any of its operands.
    template <class Lambda>
    ClassBinder& Operator(const char* name, Lambda, const char* doc = nullptr) {
        return Add(MemberRole::Operator, name, detail::overloadOf<Lambda{}>, doc);
    }

private:
    ClassBinder& Add(MemberRole role, const char* name, const Overload& overload,
                     const char* doc = nullptr) {
        bound.Add(role, name, overload, doc);
        return *this;
    }

    ScriptClass& bound;
};

/// Declares what scripts can reach; see docs/scripting.md. Each class becomes a global. Classes may
/// come in any order, and naming one again adds to it.
class Binder {
public:
    explicit Binder(ScriptApi& api) : api(api) {}

    /// An engine `Object`, a `Single`, or a plain class held by `std::shared_ptr`. It has the
    /// members of `Base` too. It can be passed as any of its bases, named here or not.
    template <class T, class Base = void>
    ClassBinder<T> Class(const char* name) {
        ScriptClass& bound = api.Open(name, &typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T> && !std::same_as<Base, T>);
            bound.base = &typeid(Base);
        }
        if constexpr (IsSingle<T>) bound.singleInstance = []() -> void* { return &T::Instance(); };
        return ClassBinder<T>(bound);
    }

    /// A small struct that is copied whenever it crosses.
    template <class T>
    ClassBinder<T> ValueType(const char* name) {
        static_assert(IsFlat<T> && alignof(T) <= alignof(void*));
        ScriptClass& bound = api.Open(name, &typeid(T));
        bound.valueSize = sizeof(T);
        return ClassBinder<T>(bound);
    }

    /// A class with static members only.
    ClassBinder<void> Static(const char* name) {
        return ClassBinder<void>(api.Open(name, nullptr));
    }

    /// With the members that `EnumMembers` finds. A number that is no member of a bound
    /// enumeration is refused as an argument. `doc` opens its section of the script reference.
    template <class E>
    void Enum(const char* name, const char* doc = nullptr) {
        Enum<E>(name, EnumMembers<E>(), doc);
    }

    template <class E>
    void Enum(const char* name, std::span<const EnumMember> members, const char* doc = nullptr) {
        ScriptClass& bound = OpenEnum(name, typeid(E), doc);
        for (const auto& [member, value] : members) bound.constants.emplace_back(member, value);
    }

    template <class E>
    void Enum(const char* name, std::initializer_list<std::pair<const char*, E>> members,
              const char* doc = nullptr) {
        ScriptClass& bound = OpenEnum(name, typeid(E), doc);
        for (const auto& [member, value] : members) bound.constants.emplace_back(member, value);
    }

private:
    ScriptClass& OpenEnum(const char* name, const std::type_info& native, const char* doc) {
        ScriptClass& bound = api.Open(name, &native);
        bound.Describe(doc);
        bound.isEnum = true;
        bound.constants.clear();
        return bound;
    }

    ScriptApi& api;
};

} // namespace tarnwick
