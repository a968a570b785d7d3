#include "base/memory.h"

#include <cstdlib> // which names the C library for the guard below
#include <limits>

#include "base/log.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarnwick {

void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool KeepFrameMemory([[maybe_unused]] std::size_t largestFromTheHeap) {
    // A sanitizer's allocator stands in for the C library's, and has none of its thresholds.
#if defined(__GLIBC__) && !defined(TARNWICK_SANITIZED)
    // The mapping threshold goes first: it is the one that the allocator refuses above its bound,
    // and it changes nothing when it is refused. The trimming threshold takes any value.
    const std::size_t trimFrom = 2 * largestFromTheHeap;
    const bool fits = trimFrom <= std::numeric_limits<int>::max();
    if (!fits || mallopt(M_MMAP_THRESHOLD, static_cast<int>(largestFromTheHeap)) == 0) {
        Log::Warning("the allocator refuses to map blocks only from {} bytes on; it keeps its own "
                     "thresholds",
                     largestFromTheHeap);
        return false;
    }
    if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(trimFrom)) == 0) {
        Log::Warning("the allocator refuses to keep {} bytes free before it trims; it maps blocks "
                     "only from {} bytes on",
                     trimFrom, largestFromTheHeap);
        return false;
    }
    return true;
#else
    return false;
#endif
}

} // namespace tarnwick
