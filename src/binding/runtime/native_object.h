#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "base/single.h"

namespace tarnwick {

/// Moves `address` from a whole object of type `from` to its part of type `to`. False when it has
/// no such part. A null address only asks the question.
bool Upcast(const std::type_info& from, const std::type_info& to, void*& address);

template <class T>
concept IsSingle = std::is_base_of_v<Single<T>, T>;

/// An instance of any class that is not an engine `Object`, with its type erased.
struct NativeObject {
    std::shared_ptr<void> whole; ///< The most derived object. It does not own a single instance.
    const std::type_info* type = nullptr;

    template <class T>
    static NativeObject Share(const std::shared_ptr<T>& object) {
        if (!object) return {};
        const void* address = object.get();
        if constexpr (std::is_polymorphic_v<T>) address = dynamic_cast<const void*>(object.get());
        return {{object, const_cast<void*>(address)}, &typeid(*object)};
    }

    /// The object itself where it can be kept safely (a `Single`, or one that can share itself),
    /// and a copy otherwise.
    template <class T>
    static NativeObject Of(T&& object) {
        using Class = std::remove_cvref_t<T>;
        if constexpr (IsSingle<Class>) {
            return Share(std::shared_ptr<const Class>(std::shared_ptr<void>(), &object));
        } else if constexpr (std::is_reference_v<T> && requires { object.shared_from_this(); }) {
            return Share(object.shared_from_this());
        } else {
            return Share(std::make_shared<Class>(std::forward<T>(object)));
        }
    }

    /// Null unless the object is a `T`.
    template <class T>
    std::shared_ptr<T> As() const {
        void* address = whole.get();
        if (!address || !Upcast(*type, typeid(T), address)) return nullptr;
        return {whole, static_cast<T*>(address)};
    }

    bool operator==(const NativeObject& other) const { return whole == other.whole; }
};

} // namespace tarnwick
