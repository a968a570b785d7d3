#pragma once

#include <string_view>

#include "base/roster.h"
#include "engine/object/object_type.h"

namespace tarnwick {

class Node;
class Routine;
class RoutineHandle;
class SceneObject;

/// A piece of a scene object's data or behaviour. A constructor only sets defaults: the owner and
/// the stored fields arrive after it, and the work begins in the hooks.
///
/// An exception ends the one hook that threw, and is logged. No hook runs in a template.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    Node& GetNode() const;
    const std::string& Name() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`: enabled, and on an object that is active.
    bool IsRunning() const { return isRunning; }

    /// Runs `routine` up to its first wait. It ends with this component, or when its object is
    /// deactivated; on an inactive object it is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    void Declare(Fields& fields) override;
    void DestroyNow() override;

    struct FrameHooks {
        bool start = false;
        bool update = false;
        bool lateUpdate = false;
    };

    template <class T>
    static constexpr FrameHooks FrameHooksOf() {
        return {HasOwnStart<T>, HasOwnUpdate<T>, HasOwnLateUpdate<T>};
    }

protected:
    /// Once: when added to an active object, or when its object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    /// While running: its object, or one above it, has been given another parent.
    virtual void OnParentChanged() {}

    /// A message sent to its object by method name. True when the component has such a method.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*text*/) {
        return false;
    }

private:
    friend class FrameLoop;
    friend class SceneObject;
    template <class T>
    friend std::unique_ptr<T> Construct();

    // A hook that `T` has made private cannot be named here, which shows as well that it is its
    // own.
    template <class Hook>
    static constexpr bool IsInherited = std::is_same_v<Hook, void (Component::*)()>;
    template <class T>
    static constexpr bool HasOwnStart = !requires {
        requires IsInherited<decltype(&T::OnStart)>;
    };
    template <class T>
    static constexpr bool HasOwnUpdate = !requires {
        requires IsInherited<decltype(&T::OnUpdate)>;
    };
    template <class T>
    static constexpr bool HasOwnLateUpdate = !requires {
        requires IsInherited<decltype(&T::OnLateUpdate)>;
    };

    /// Runs the hooks that lead from the state it is in to the one that its switches ask for.
    void Settle();
    void Start();
    void JoinUpdates();
    void Call(void (Component::*hook)());
    void RunLastHooks();

    SceneObject* owner = nullptr;
    FrameHooks frameHooks;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDying = false;
    bool hasRoutines = false;
    Roster<Component>::Seat updateSeat; ///< Among those waiting to start, then among the updated.
    Roster<Component>::Seat lateUpdateSeat;
};

} // namespace tarnwick
