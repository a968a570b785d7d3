/*
 * Keeps started coroutines in a list and resumes each once the wait it is suspended on has ended.
 * `Start` runs a routine at once up to its first `co_await`; after that `ResumeDue` takes over,
 * with one pass for ordinary waits and one for the end of the frame.
 */
#include "engine/loop/routine.h"

#include "base/clock.h"
#include "base/log.h"

namespace tarnwick {

/// A routine may stop itself, so stopping only marks it; its frame is freed after the next walk.
struct RoutineHandle::Task {
    Routine routine;
    const Component* owner;
    std::int64_t lastFrame = 0;
    bool isOver = false;
};

Routine::Wait NextFrame() {
    return {};
}

Routine::Wait WaitUntil(std::function<bool()> isOver) {
    return {.isOver = std::move(isOver)};
}

Routine::Wait WaitSeconds(float seconds) {
    const double end = Clock::Instance().GameTime() + seconds;
    return WaitUntil([end] { return Clock::Instance().GameTime() >= end; });
}

Routine::Wait EndOfFrame() {
    return {.isForEndOfFrame = true};
}

void RoutineHandle::Stop() {
    if (const auto running = task.lock()) running->isOver = true;
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->isOver;
}

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner) {
    const auto task = std::make_shared<Task>(std::move(routine), owner);
    tasks.push_back(task);
    Resume(*task);
    RoutineHandle handle;
    handle.task = task;
    return handle;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& task : tasks) task->isOver |= task->owner == &owner;
}

void RoutineRunner::Resume(Task& task) {
    task.lastFrame = Clock::Instance().FrameCount();
    Guarded([&] { task.routine.handle.resume(); });
    // The promise rethrows, which leaves a coroutine that threw at its final suspend point, so
    // `done()` is true after an exception too.
    task.isOver |= task.routine.handle.done();
}

void RoutineRunner::ResumeDue(bool isEndOfFrame) {
    const std::int64_t frame = Clock::Instance().FrameCount();
    // Walked by index up to a count taken beforehand, since a resumed routine may start others and
    // make the vector grow. Those have already had their first run.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (task.isOver) continue;
        const Routine::Wait& wait = *task.routine.handle.promise().wait;
        if (wait.isForEndOfFrame != isEndOfFrame) continue;
        // Without this, a routine started during an update would pass its `NextFrame` within the
        // same frame, as that wait has no condition.
        if (!isEndOfFrame && task.lastFrame == frame) continue;
        try {
            // The condition may itself stop this routine, hence the second look at the flag.
            if ((!wait.isOver || wait.isOver()) && !task.isOver) Resume(task);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            task.isOver = true;
        }
    }
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

} // namespace tarnwick
