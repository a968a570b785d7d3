/*
 * Moves a component through its life by comparing the state it is in with the one its switches ask
 * for. Enabling, disabling and dying all end in `Settle`, which also moves the component in and
 * out of the frame loop's rosters.
 */
#include "engine/scene/component.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/loop/routine.h"
#include "engine/object/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

namespace {
const Registration<Component> registration;
}

Node& Component::GetNode() const {
    return owner->GetNode();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActiveInScene())
        throw Error("\"{}\" is inactive and cannot run a routine", Name());
    if (isDying) return {};
    // Set before the start, because the routine runs at once and may itself call `StopRoutines`.
    hasRoutines = true;
    return RoutineRunner::Instance().Start(std::move(routine), this);
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) RoutineRunner::Instance().StopAll(*this);
}

void Component::Declare(Fields& fields) {
    fields("enabled", isEnabled);
}

void Component::DestroyNow() {
    if (isDying) return;
    // The hooks run while the owner still holds the component, so they can use it.
    RunLastHooks();
    Bury(owner->Release(*this));
}

void Component::Settle() {
    // Being enabled is not asked for: a disabled component on an active object is created too.
    if (!isCreated && !isDying && owner->IsActiveInScene()) {
        isCreated = true;
        Call(&Component::OnCreate);
    }

    // Asked afresh, since `OnCreate` may have deactivated the object or destroyed this component.
    const bool isAwake = !isDying && owner->IsActiveInScene();
    if (!isAwake) StopRoutines();
    if (isRunning == (isAwake && isEnabled)) return;

    // Changed before the hook is called, so that a hook which calls back into `Settle` finds the
    // new state.
    isRunning = !isRunning;
    if (!isRunning) {
        updateSeat.Leave();
        lateUpdateSeat.Leave();
    } else if (frameHooks.start && !isStarted) {
        FrameLoop::Instance().starting.Join(*this, updateSeat);
    } else {
        JoinUpdates();
    }
    Call(isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Start() {
    isStarted = true;
    // The seat is still among those waiting to start, and has to be free before it can join the
    // updates.
    updateSeat.Leave();
    JoinUpdates();
    Call(&Component::OnStart);
}

void Component::JoinUpdates() {
    if (frameHooks.update) FrameLoop::Instance().updating.Join(*this, updateSeat);
    if (frameHooks.lateUpdate) FrameLoop::Instance().lateUpdating.Join(*this, lateUpdateSeat);
}

void Component::Call(void (Component::*hook)()) {
    Guarded([&] { (this->*hook)(); });
}

void Component::RunLastHooks() {
    // Marking it as dying first makes `Settle` stop it, so `OnDisable` comes before `OnDestroy`,
    // and both at most once here.
    if (std::exchange(isDying, true)) return;
    Settle();
    if (isCreated) Call(&Component::OnDestroy);
}

} // namespace tarnwick
