#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

namespace tarnwick {

class Object;

/// What all handles to one object share. It outlives the object for as long as a handle does.
struct RefAnchor {
    Object* object = nullptr; ///< Null once the object is destroyed.
    const std::type_info* type = nullptr;
    int handles = 0;
};

[[noreturn]] void ThrowDeadRef(const RefAnchor* anchor, const std::type_info& expected);

/// A handle to a scene object, component or asset, for the main thread. A handle to a destroyed
/// object is false, and using it throws an `Error` that names the class.
///
/// A handle keeps nothing from being destroyed, but an asset that has one does not count as unused.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : Ref(other.anchor) {}
    Ref(Ref&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}

    template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U& object)
        : Ref(object.Anchor()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.anchor) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }

    ~Ref() {
        if (anchor && --anchor->handles == 0 && !anchor->object) Free(anchor);
    }

    explicit operator bool() const { return anchor && anchor->object; }

    T& operator*() const {
        if (!*this) [[unlikely]] {
            ThrowDeadRef(anchor, typeid(T));
        }
        return *static_cast<T*>(anchor->object);
    }

    T* operator->() const { return &**this; }

    /// Null for an empty or dead handle. The pointer is good until the frame ends.
    T* Get() const { return anchor ? static_cast<T*>(anchor->object) : nullptr; }

    /// Empty unless the object is alive and a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get()) ? Ref<U>(anchor) : nullptr;
    }

    bool IsOnlyHandle() const { return anchor && anchor->handles == 1; }

    /// Held an object that has since been destroyed. An empty handle is not dead.
    bool IsDead() const { return anchor && !anchor->object; }

    /// Tells objects apart, destroyed ones too, for as long as this handle exists. Null when empty.
    const RefAnchor* Identity() const { return anchor; }

    /// Compares identities: a dead handle still equals its copies, and differs from an empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return anchor == other.anchor;
    }

private:
    template <class>
    friend class Ref;

    explicit Ref(RefAnchor* anchor) : anchor(anchor) {
        if (anchor) ++anchor->handles;
    }

    // Out of line, or GCC takes two handles that end together for a use after free.
    [[gnu::noinline]] static void Free(RefAnchor* anchor) { delete anchor; }

    RefAnchor* anchor = nullptr;
};

} // namespace tarnwick

template <class T>
struct std::hash<tarnwick::Ref<T>> {
    std::size_t operator()(const tarnwick::Ref<T>& ref) const {
        return std::hash<const void*>{}(ref.Identity());
    }
};
