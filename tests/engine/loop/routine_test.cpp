/*
 * Starts coroutines on a component and checks when each kind of wait is over and what ends a
 * routine early. StartRoutine runs the body at once up to its first wait, and later frames carry
 * it on. The tests read its progress from steps.
 */
#include "engine/loop/routine.h"

#include "base/clock.h"
#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

struct Routines : EngineFixture {
    Routine Count() {
        for (;; co_await NextFrame()) ++steps;
    }

    Ref<Component> owner = SceneObject::Create("owner").AddComponent<Component>();
    int steps = 0;
};

TEST_F(Routines, ResumeWhenTheirWaitIsOver) {
    // The counter comes in as a parameter because the coroutine keeps its parameters, while
    // captures stay behind in the lambda object.
    const auto routine = [](int& steps) -> Routine {
        steps = 1;
        co_await EndOfFrame();
        steps = 2;
        co_await WaitSeconds(0.5f);
        steps = 3;
        co_await WaitUntil([&steps] { return steps == 4; });
        throw Error("the end");
    };
    const RoutineHandle handle = owner->StartRoutine(routine(steps));
    EXPECT_EQ(steps, 1);
    // At half speed a wait of 0.5 s takes a whole second: 0.9 s is too short, and 1.1 s is enough.
    Clock::Instance().SetTimeScale(0.5f);
    RunFor(0.9);
    EXPECT_EQ(steps, 2);
    RunFor(0.2);
    EXPECT_EQ(steps, 3);
    steps = 4;
    RunFrames();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("the end"));
}

TEST_F(Routines, EndWithTheirHandleTheirObjectOrTheirOwner) {
    const std::function<void(RoutineHandle&)> endings[] = {
        [](RoutineHandle& handle) { handle.Stop(); },
        [&](RoutineHandle&) {
            owner->Owner().SetActive(false);
            // Switching the object on again must not revive the routine.
            owner->Owner().SetActive(true);
        },
        [&](RoutineHandle&) { owner->DestroyNow(); }};
    for (const auto& end : endings) {
        steps = 0;
        RoutineHandle handle = owner->StartRoutine(Count());
        RunFrames(2);
        end(handle);
        RunFrames(2);
        // One step at the start and one in each of two frames; the two frames after the end add
        // none.
        EXPECT_EQ(steps, 3);
    }
}

} // namespace
} // namespace tarnwick
