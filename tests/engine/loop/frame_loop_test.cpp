#include "engine/loop/frame_loop.h"

#include "engine/loop/application.h"
#include "support/engine/engine_fixture.h"

namespace tarnwick {
namespace {

using FrameLoopTest = EngineFixture;

TEST_F(FrameLoopTest, TheProgramsLoopKeepsToTheTargetRate) {
    // Only a lower bound holds on a busy machine: a frame may start late, but never early.
    Application& application = Application::Instance();
    application.targetFrameRate = 20;
    int frames = 0;
    const Subscription counting = FrameLoop::Instance().On(FramePhase::Input, [&] {
        if (++frames == 4) application.Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunningEngine().Run(), 0);
    EXPECT_EQ(frames, 4);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

} // namespace
} // namespace tarnwick
