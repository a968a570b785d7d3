/*
 * Runs one frame as a fixed sequence on the calling thread: phase handlers, component callbacks
 * and routines take turns, so each stage can read what the one before it has written. Systems join
 * through subscriptions, while components sit in rosters that the frame walks. The queue of posted
 * actions has a mutex of its own, since other threads may add to it.
 */
#include "engine/loop/frame_loop.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/loop/idle_trim.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"

namespace tarnwick {

Subscription FrameLoop::On(FramePhase phase, std::function<void()> handler) {
    return phases[static_cast<int>(phase)].Connect(std::move(handler));
}

void FrameLoop::Post(std::function<void()> action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void FrameLoop::RunFrame() {
    Clock::Instance().BeginFrame();
    Log::DeliverPending();
    RunPosted();
    Run(FramePhase::Input);

    RunStarts();
    updating.ForEach([](Component& component) { component.Call(&Component::OnUpdate); });
    RoutineRunner::Instance().ResumeAfterUpdates();
    Run(FramePhase::Animation);

    // What the updates have made starts now, so that it is not drawn once before it is set up.
    RunStarts();
    lateUpdating.ForEach([](Component& component) { component.Call(&Component::OnLateUpdate); });
    RunStarts();

    Run(FramePhase::Geometry);
    Run(FramePhase::Render);
    RoutineRunner::Instance().ResumeAtEndOfFrame();
    Run(FramePhase::Present);
    CollectDestroyedObjects();
    IdleTrim::Instance().AtFrameEnd();
}

void FrameLoop::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        // The lock covers only the swap, so an action may itself call `Post` without a deadlock;
        // what it posts waits for the next frame.
        const std::scoped_lock lock(postedMutex);
        actions.swap(posted);
    }
    for (const auto& action : actions) Guarded(action);
}

void FrameLoop::Run(FramePhase phase) {
    phases[static_cast<int>(phase)].EmitThrough(Guarded);
}

// Repeats because a start may bring in further components. It ends only once the roster is empty,
// so whatever joins has to leave it again.
void FrameLoop::RunStarts() {
    while (!starting.IsEmpty()) starting.ForEach([](Component& component) { component.Start(); });
}

} // namespace tarnwick
