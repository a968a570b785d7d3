#pragma once

#include <memory>
#include <string>

#include "engine/object/ref.h"

namespace tarnwick {

class Fields;

/// The base of everything that is held through a `Ref`: scene objects, components and assets.
///
/// Any callback may destroy any object. Memory is therefore released only when the frame ends, and
/// a member function that has called out need only ask `IsDestroyed` before it goes on.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never used twice in a process.
    int InstanceId() const { return instanceId; }

    virtual const std::string& Name() const = 0;

    /// Names the fields that content stores and that copies take over; see `Fields`.
    virtual void Declare(Fields&) {}

    /// The object stays usable until the frame ends.
    void Destroy();

    /// Runs the last hooks, after which every handle is false. Doing it twice does no harm.
    virtual void DestroyNow() = 0;

    bool IsDestroyed() const { return isDestroyed; }

    /// How many objects hold memory now, for finding leaks.
    static int LivingCount();

protected:
    /// Makes every handle false.
    void Invalidate();

    /// Invalidates `object` and releases its memory when the frame ends.
    static void Bury(std::unique_ptr<Object> object);

    bool HasHandles() const { return anchor && anchor->handles > 0; }

private:
    template <class>
    friend class Ref;

    RefAnchor* Anchor();

    RefAnchor* anchor = nullptr; ///< Made for the first handle.
    int instanceId;
    bool isDestroyed = false;
};

/// Also true for an object of a class derived from `T`.
template <class T>
bool IsA(const Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

/// Carries out the pending `Destroy` calls and releases the memory of all destroyed objects. Only
/// safe while no object's code is on the stack, which is why the frame loop calls it last.
void CollectDestroyedObjects();

} // namespace tarnwick
