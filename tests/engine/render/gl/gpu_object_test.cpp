#include "engine/render/gl/gpu_object.h"

#include "../render_fixture.h"

namespace tarnwick {
namespace {

using GpuFences = RenderFixture;

// A driver that hangs cannot be had on a real context, so the bound on the wait is not tested.
TEST_F(GpuFences, AFenceAfterADrawingPassesOnceTheDriverIsDone) {
    AddSprite(red);
    RunFrames();
    GpuFence fence = GpuFence::Insert();
    EXPECT_TRUE(fence.Wait());
    EXPECT_TRUE(fence.Wait()) << "a fence that has passed";
    EXPECT_TRUE(GpuFence().Wait()) << "an empty fence";
}

} // namespace
} // namespace tarnwick
