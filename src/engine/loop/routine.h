#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/single.h"

namespace tarnwick {

class Component;

/// A coroutine that the frame loop resumes; see `Component::StartRoutine`. It takes its arguments
/// by value, since it outlives the call.
///
///     Routine Door::Open() {
///         co_await WaitSeconds(0.5f);
///         co_await WaitUntil([this] { return isUnlocked; });
///     }
///
/// A routine that is stopped does not resume, but its locals are destroyed as usual.
class [[nodiscard]] Routine {
public:
    struct Wait;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        const Wait* wait = nullptr;
    };

    using Handle = std::coroutine_handle<promise_type>;

    /// What a routine awaits. Except for the end of the frame, every wait lasts at least until the
    /// next frame.
    struct Wait {
        bool await_ready() const { return false; }
        void await_suspend(Handle handle) const { handle.promise().wait = this; }
        void await_resume() const {}

        std::function<bool()> isOver; ///< Empty for no condition.
        bool isForEndOfFrame = false;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

Routine::Wait NextFrame();
Routine::Wait WaitUntil(std::function<bool()> isOver);

/// In game time.
Routine::Wait WaitSeconds(float seconds);

/// Until the cameras have drawn, and before the picture is shown.
Routine::Wait EndOfFrame();

/// A started routine. Dropping the handle lets it run on.
class RoutineHandle {
public:
    void Stop();
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    struct Task;

    std::weak_ptr<Task> task;
};

/// The routines that have started and not ended, resumed in the order they started.
class RoutineRunner : public Single<RoutineRunner> {
public:
    /// Without an owner a routine runs until it ends or the engine stops.
    RoutineHandle Start(Routine routine, const Component* owner = nullptr);
    void StopAll(const Component& owner);

    void ResumeAfterUpdates() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

private:
    using Task = RoutineHandle::Task;

    static void Resume(Task& task);
    void ResumeDue(bool isEndOfFrame);

    std::vector<std::shared_ptr<Task>> tasks;
};

} // namespace tarnwick
