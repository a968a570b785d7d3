#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/object/object.h"

namespace tarnwick {

/// A class of component or asset that content and scripts can ask for by its C++ name.
struct ObjectType {
    /// Null for a name that nothing has registered.
    static const ObjectType* Find(std::string_view name);

    /// Throws for a class that is not registered.
    static const ObjectType& Of(const Object& object);

    static void Add(const std::type_info& type, ObjectType facts);

    /// Null for a class that can be looked for but not made.
    std::unique_ptr<Object> (*create)() = nullptr;

    /// Also true for an object of a derived class.
    bool (*matches)(const Object&) = nullptr;
};

/// Makes a `T` outside any scene object. A component learns here which frame hooks its class has.
template <class T>
std::unique_ptr<T> Construct() {
    auto object = std::make_unique<T>();
    if constexpr (requires { T::template FrameHooksOf<T>(); }) {
        object->frameHooks = T::template FrameHooksOf<T>();
    }
    return object;
}

/// Registers `T` when the program starts. It stands in the class's .cpp file:
///
///     const Registration<Camera> registration;
template <class T>
struct Registration {
    Registration() {
        ObjectType facts;
        facts.matches = IsA<T>;
        if constexpr (std::is_default_constructible_v<T>) {
            facts.create = []() -> std::unique_ptr<Object> { return Construct<T>(); };
        }
        ObjectType::Add(typeid(T), facts);
    }
};

} // namespace tarnwick
