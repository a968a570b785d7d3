#include "base/memory.h"

#include <cstdlib>
#include <cstring>

#include "support/base/base_fixture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarnwick {

namespace {

// A sanitizer brings an allocator of its own, which takes the thresholds and keeps no such count.
#if defined(__GLIBC__) && !defined(TARNWICK_SANITIZED)

using FrameMemory = BaseFixture;

/// Whether a block of that size is mapped on its own rather than taken from the heap.
bool IsMapped(std::size_t size) {
    const std::size_t before = mallinfo2().hblks;
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    const bool isMapped = mallinfo2().hblks > before;
    std::free(block);
    return isMapped;
}

// The allocator maps a large block on its own at first, and raises its threshold to a mapped
// block's size when that is freed; setting a threshold ends that adjustment for good.
TEST_F(FrameMemory, ARefusedThresholdLeavesTheAllocatorToAdjustItsOwn) {
    constexpr std::size_t mebibyte = 1 << 20;
    EXPECT_FALSE(KeepFrameMemory(1024 * mebibyte)) << "above the largest that it takes";
    EXPECT_EQ(CountLogged("the allocator refuses"), 1);
    ASSERT_TRUE(IsMapped(8 * mebibyte));
    EXPECT_FALSE(IsMapped(8 * mebibyte)) << "the allocator no longer adjusts its threshold";

    // Its own threshold is now that of the first block, well below this one.
    EXPECT_TRUE(KeepFrameMemory());
    EXPECT_FALSE(IsMapped(30 * mebibyte)) << "below the threshold that is set";
    EXPECT_EQ(CountLogged("the allocator refuses"), 1);
}

#endif

} // namespace

} // namespace tarnwick
