/*
 * Decides at compile time, by template specialisation, how a C++ type is read from a Lua slot,
 * pushed onto the stack and described to scripts. Containers, optionals and handles are built from
 * the conversions of their parts, so a vector of optionals recurses through both. The work on the
 * stack itself is left to the `Stack` functions, whose readers throw when a value does not fit.
 * Pushing adds one value to the stack, and reading leaves its height as it was.
 */
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "binding/convert/stack.h"

namespace tarnwick {

/// Whether a copy of the bytes is a copy of the object. Stricter tests fail on `Quaternion`, which
/// spells out its copying.
template <class T>
concept IsFlat = std::is_trivially_destructible_v<T> && std::is_standard_layout_v<T>;

/// How a `T` crosses between native code and Lua: its `type`, `Read` and `Push`. Specialise it for
/// a type that scripts should see as something else.
///
/// This general case is an instance of a class, which is read in place and may be neither nil nor
/// destroyed.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T>, "this type cannot cross into Lua");

    static constexpr ScriptType type{ScriptType::Class, &typeid(T)};

    // The reference is to the object inside Lua's box, not to a copy. It cannot come from a null
    // pointer, since `ReadInstance` throws for nil, a destroyed object or another class.
    static T& Read(Slot slot) { return *static_cast<T*>(Stack::ReadInstance(slot, type)); }

    template <class Instance>
    static void Push(lua_State* lua, Instance&& instance) {
        // An `Object` goes by its identity. Otherwise a flat type is first offered as a value
        // type, and what is not bound as one is wrapped in a `NativeObject`. A type that is not
        // flat skips the offer, because copying its bytes would not copy the object.
        if constexpr (std::is_base_of_v<Object, T>) {
            Stack::PushObject(lua, const_cast<T*>(&instance));
        } else if (!IsFlat<T> || !Stack::TryPushValueType(lua, typeid(T), &instance)) {
            Stack::PushNative(lua, NativeObject::Of(std::forward<Instance>(instance)));
        }
    }
};

template <class T>
using ConvertFor = Convert<std::decay_t<T>>;

// The type is decayed to find the conversion, so a literal such as "abc" is pushed as a `const
// char*`. Forwarding keeps a temporary movable.
template <class T>
void PushToLua(lua_State* lua, T&& value) {
    ConvertFor<T>::Push(lua, std::forward<T>(value));
}

// These arrays have static storage, so the spans in a `ScriptType` may point at them for good.
template <class... Types>
inline constexpr std::array<const ScriptType*, sizeof...(Types)> typesOf{
    &ConvertFor<Types>::type...};

template <class T>
inline constexpr ScriptType optionalType{ScriptType::Optional, nullptr, typesOf<T>};

template <>
struct Convert<bool> {
    static constexpr ScriptType type{ScriptType::Boolean};
    static bool Read(Slot slot) { return Stack::ReadBool(slot); }
    static void Push(lua_State* lua, bool flag) { Stack::PushBool(lua, flag); }
};

template <std::floating_point T>
struct Convert<T> {
    static constexpr ScriptType type{ScriptType::Number};
    static T Read(Slot slot) { return static_cast<T>(Stack::ReadNumber(slot)); }
    static void Push(lua_State* lua, T number) { Stack::PushNumber(lua, number); }
};

template <std::integral T>
struct Convert<T> {
    static constexpr ScriptType type{ScriptType::Integer};
    // Only this type has values above the largest signed 64-bit number, which the bounds of
    // `ReadInteger` cannot express. The limits of a 32-bit unsigned type, 0 and 4294967295, fit
    // them.
    static constexpr bool isUnsigned64 = std::is_unsigned_v<T> && sizeof(T) == 8;

    static T Read(Slot slot) {
        using Limits = std::numeric_limits<T>;
        if constexpr (isUnsigned64) {
            return Stack::ReadUnsigned64(slot);
        } else {
            return static_cast<T>(Stack::ReadInteger(slot, Limits::min(), Limits::max()));
        }
    }

    static void Push(lua_State* lua, T number) {
        isUnsigned64 ? Stack::PushUnsigned64(lua, number) : Stack::PushInteger(lua, number);
    }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static constexpr ScriptType type{ScriptType::Enum, &typeid(T)};
    static T Read(Slot slot) { return static_cast<T>(Stack::ReadEnum(slot, type)); }
    static void Push(lua_State* lua, T member) { Stack::PushNumber(lua, static_cast<int>(member)); }
};

template <OneOf<std::string, std::string_view, const char*> T>
struct Convert<T> {
    static constexpr ScriptType type{ScriptType::String};
    // A `std::string` takes a copy, while a `std::string_view` still points at Lua's own text.
    static T Read(Slot slot) { return T(Stack::ReadString(slot)); }
    static void Push(lua_State* lua, std::string_view text) { Stack::PushString(lua, text); }
};

template <OneOf<Value, std::nullptr_t> T>
struct Convert<T> {
    static constexpr ScriptType type{ScriptType::Any};
    static Value Read(Slot slot) { return Stack::ReadValue(slot); }
    static void Push(lua_State* lua, const Value& value) { Stack::PushValue(lua, value); }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr const ScriptType& type = optionalType<T>;

    static std::optional<T> Read(Slot slot) {
        // Nil has to be caught before the inner reader sees it. An optional vector is then empty
        // as an optional for nil, where a plain vector would read nil as no elements.
        if (Stack::IsNil(slot)) return std::nullopt;
        return Convert<T>::Read(slot);
    }

    static void Push(lua_State* lua, const std::optional<T>& value) {
        value ? PushToLua(lua, *value) : Stack::PushNil(lua);
    }
};

/// Nil and a destroyed object are null.
template <class T>
requires std::is_class_v<T>
struct Convert<T*> {
    static constexpr const ScriptType& type = optionalType<T>;

    static T* Read(Slot slot) {
        // The class's own type is passed, not `type`, because the optional one has no `native` to
        // look for.
        return static_cast<T*>(Stack::ReadInstanceOrNull(slot, ConvertFor<T>::type));
    }

    static void Push(lua_State* lua, T* instance) {
        instance ? PushToLua(lua, *instance) : Stack::PushNil(lua);
    }
};

template <class T>
struct Convert<Ref<T>> {
    static constexpr const ScriptType& type = optionalType<T>;

    static Ref<T> Read(Slot slot) {
        T* object = Convert<T*>::Read(slot);
        return object ? Ref<T>(*object) : nullptr;
    }

    static void Push(lua_State* lua, const Ref<T>& object) { Stack::PushObject(lua, object.Get()); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static constexpr const ScriptType& type = optionalType<T>;

    // Unlike the plain pointer, this refuses a destroyed object. The cast is valid because
    // `ReadShared` already points at the `T` part of the object.
    static std::shared_ptr<T> Read(Slot slot) {
        return std::static_pointer_cast<T>(Stack::ReadShared(slot, ConvertFor<T>::type));
    }

    static void Push(lua_State* lua, const std::shared_ptr<T>& object) {
        Stack::PushNative(lua, NativeObject::Share(object));
    }
};

/// A handle that scripts may replace but not clear. Nil and a destroyed object are refused as a
/// value of the wrong type is, so that the native code that reads the handle later can rely on it.
template <class Handle>
struct NonNil {
    Handle value;
};

template <class Handle>
struct Convert<NonNil<Handle>> {
    using Pointee = std::remove_cvref_t<decltype(*std::declval<Handle>())>;

    // The plain class type stands here, so `Stack::Matches` turns nil away when it is asked about
    // this parameter, and the error names the class.
    static constexpr const ScriptType& type = ConvertFor<Pointee>::type;

    static NonNil<Handle> Read(Slot slot) {
        Handle handle = Convert<Handle>::Read(slot);
        if (!handle) Stack::Refuse(slot, type);
        return {std::move(handle)};
    }
};

template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};

// Strings and maps have a `value_type` and a size too, so they are ruled out by name to keep the
// specialisations from clashing.
template <class T>
concept IsSequence = !IsMap<T> && !OneOf<T, std::string, std::string_view> && requires(T range) {
    typename T::value_type;
    range.begin();
    range.size();
};

/// A span is read into a vector that lasts for the call.
template <IsSequence T>
struct Convert<T> {
    using Element = typename T::value_type;
    using Owner =
        std::conditional_t<std::same_as<T, std::span<const Element>>, std::vector<Element>, T>;

    static constexpr ScriptType type{ScriptType::Sequence, nullptr, typesOf<Element>};

    static Owner Read(Slot slot) {
        Owner elements;
        // The length is taken once, and this also checks the type and gives 0 for nil. For {7,
        // nil, 9} it is 3, so the second element is read as nil, which a vector of `int` refuses
        // and one of optionals accepts.
        for (int number = 1, count = Stack::SequenceLength(slot, type); number <= count; ++number) {
            // The position serves as a hint for a set and appends to a vector, so both work here.
            elements.insert(elements.end(),
                            Convert<Element>::Read(Stack::PushElement(slot, number)));
            Stack::Pop(slot.lua);
        }
        return elements;
    }

    static void Push(lua_State* lua, const T& elements) {
        Stack::PushTable(lua, elements.size());
        for (int number = 0; const Element& element : elements) {
            PushToLua(lua, element);
            Stack::SetElement(lua, ++number, elements.size());
        }
    }
};

template <IsMap T>
struct Convert<T> {
    using Key = typename T::key_type;
    using Mapped = typename T::mapped_type;

    static constexpr ScriptType type{ScriptType::Map, nullptr, typesOf<Key, Mapped>};

    static T Read(Slot slot) {
        T map;
        // Two script keys can become one native key: 1 and "1" are both "1" for a map keyed by
        // strings. `emplace` keeps the first one visited in a map with unique keys, and Lua sets
        // no order for the visits.
        Stack::ForEachPair(slot, type, [&](Slot key, Slot value) {
            map.emplace(Convert<Key>::Read(key), Convert<Mapped>::Read(value));
        });
        return map;
    }

    static void Push(lua_State* lua, const T& map) {
        Stack::PushTable(lua, 0);
        // The key goes below the value, as `SetPair` expects. A value that is pushed as nil leaves
        // its key out of the table.
        for (const auto& [key, value] : map) {
            PushToLua(lua, key);
            PushToLua(lua, value);
            Stack::SetPair(lua);
        }
    }
};

} // namespace tarnwick
