#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/maths.h"
#include "binding/runtime/lua_reference.h"
#include "binding/runtime/native_object.h"
#include "engine/object/object.h"

namespace tarnwick {

class LuaFunction;
class LuaTable;
class Value;

/// An argument array. Braces list its elements, so `Args{other}` nests `other`.
using Args = std::vector<Value>;

/// The element at `index`, or nil past the end.
const Value& ArgAt(const Args& args, std::size_t index);

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// Anything that native code and scripts can hand each other. The `As` accessors throw an `Error`
/// that names both types when the value is something else.
class Value {
public:
    using Callback = std::function<Args(const Args&)>;
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>,
                     NativeObject, LuaReference, std::shared_ptr<Callback>, Args>;

    Value();
    Value(std::nullptr_t) : Value() {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Args elements);
    Value(LuaReference reference);
    Value(NativeObject object);
    Value(Object& object);

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T scalar) : Value() {
        if constexpr (std::same_as<T, bool>) {
            SetBool(scalar);
        } else if constexpr (std::floating_point<T>) {
            SetDouble(scalar);
        } else {
            SetInteger(static_cast<std::int64_t>(scalar));
        }
    }

    template <class T>
    Value(const Ref<T>& object) : Value() {
        SetObject(object);
    }

    template <class T>
    Value(const std::shared_ptr<T>& object) : Value(NativeObject::Share(object)) {}

    template <OneOf<Vector2, Vector3, Vector4, Quaternion, Color, Rect, Bounds, Ray> T>
    Value(const T& value) : Value(NativeObject::Of(value)) {}

    /// A callback that takes nothing or `const Args&`, and gives nothing or `Args`. An empty
    /// `std::function` is nil.
    template <class F>
    requires std::invocable<F&> || std::invocable<F&, const Args&> Value(F function) : Value() {
        if constexpr (requires { function.target_type(); }) {
            if (!function) return;
        }
        SetCallback([function = std::move(function)](const Args& args) mutable -> Args {
            if constexpr (std::invocable<F&>) {
                function();
            } else if constexpr (std::is_void_v<decltype(function(args))>) {
                function(args);
            } else {
                return function(args);
            }
            return {};
        });
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value) noexcept;
    ~Value();

    bool IsNil() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsTable() const;

    /// A script function or a native callback.
    bool IsCallable() const;

    /// Whether it is a living object or a value of class `T`.
    template <class T>
    bool Is() const {
        return Find(typeid(T)) != nullptr;
    }

    bool AsBool() const;
    int AsInt() const; ///< A fraction is cut off.
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    LuaTable AsTable() const;

    /// A nested array, or a script's sequence. Nil is an empty one.
    Args AsArgs() const;

    /// Calls a callable with no arguments. Empty for nil.
    std::function<void()> AsAction() const;

    /// An engine object, a plain object or a value such as `Vector3`.
    template <class T>
    T& As() const {
        void* address = Find(typeid(T));
        if (!address) Refuse(typeid(T));
        return *static_cast<T*>(address);
    }

    /// Calls a callable, and gives all its results.
    Args Call(const Args& args = {}) const;

    /// As a player may read it: numbers as scripts print them, and nothing for nil.
    std::string ToText() const;

    const Storage& Stored() const { return storage; }

    /// Numbers, texts and arrays compare by content, all else by identity.
    bool operator==(const Value& other) const;

    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    void SetBool(bool flag);
    void SetInteger(std::int64_t number);
    void SetDouble(double number);
    void SetObject(Ref<Object> object);
    void SetCallback(Callback callback);

    void* Find(const std::type_info& type) const;
    std::string KindName() const;
    [[noreturn]] void Refuse(std::string_view expected) const;
    [[noreturn]] void Refuse(const std::type_info& expected) const;

    Storage storage;
};

} // namespace tarnwick
