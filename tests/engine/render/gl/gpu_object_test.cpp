#include "engine/render/gl/gpu_object.h"

#include "../render_fixture.h"

namespace tarnwick {
namespace {

using GpuFences = RenderFixture;

TEST_F(GpuFences, AFenceAfterADrawingPassesOnceTheDriverIsDone) {
    AddSprite(red);
    RunFrames();
    GpuFence fence = GpuFence::Insert();
    EXPECT_TRUE(fence.Wait());
    EXPECT_TRUE(fence.Wait()) << "a fence that has passed";
    EXPECT_TRUE(GpuFence().Wait()) << "an empty fence";
}

// A driver that hangs cannot be had on a real context: one that is given no time at all to finish
// a frame stands for it.
TEST_F(GpuFences, OnceAWaitHasRunOutNoneWaitsAgain) {
    AddCamera();
    for (int row = 0; row < 20; ++row) AddSprite(red, {0, row * 0.1f - 1, 0});
    GpuFence::SetLongestWait({});
    const auto isTold = [&] { return CountLogged("the graphics driver") > 0; };
    ASSERT_TRUE(RunUntil(isTold));
    TakeErrors();

    GpuFence::SetLongestWait(std::chrono::seconds(5));
    int unfinished = 0;
    EXPECT_TRUE(RunUntil([&] {
        GpuFence fence = GpuFence::Insert();
        unfinished += !fence.Wait();
        return unfinished > 0;
    })) << "every wait waited until the driver was done";
    EXPECT_EQ(CountLogged("the graphics driver"), 1);
}

} // namespace
} // namespace tarnwick
